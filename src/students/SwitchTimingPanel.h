#pragma once

#include "core/AccessProfile.h"
#include "core/SwitchTest.h"

#include <QFrame>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QInputEvent;
class QSpinBox;

// Where the student presses the switch during the switch test: it takes Space, Enter and the
// mouse buttons (the ways switches reach the program) with the times the window system gives
// them, and lets the keyboard's repeat pass. Escape ends the test.
class SwitchTestPad : public QFrame {
    Q_OBJECT
public:
    explicit SwitchTestPad(QWidget* parent);

Q_SIGNALS:
    void switchDown(std::int64_t atMs);
    void switchUp(std::int64_t atMs);
    void escape();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::int64_t timeOf(const QInputEvent* event) const;
    bool down_ = false;
};

// The controls of the "Switch Timing" panel of the options window: the student's access profile,
// and the switch test that suggests the acceptance and repeat times. Setting a profile changes
// nothing the teacher did; every change the teacher makes is signalled.
class SwitchTimingControls : public QWidget {
    Q_OBJECT
public:
    explicit SwitchTimingControls(QWidget* parent);

    void setProfile(const AccessProfile& profile);
    // The controls as a profile; a value the controls do not offer (a hand-edited colour) is kept.
    AccessProfile profile() const;
    // A line on the panel about the profile file ("" for none).
    void setProblem(const QString& text);

    // Ends a switch test that runs (when the panel closes).
    void stopSwitchTest();
    bool switchTestRunning() const { return testing_; }
    const std::vector<MeasuredPress>& measuredPresses() const { return presses_; }

    QLabel* LabSwitchProblem = nullptr;
    QSpinBox* SpinAcceptance = nullptr;
    QSpinBox* SpinIgnoreRepeats = nullptr;
    QCheckBox* CheckActOnRelease = nullptr;
    QSpinBox* SpinFirstItemExtra = nullptr;
    QSpinBox* SpinScanLoops = nullptr;
    QCheckBox* CheckPauseWhileSpeaking = nullptr;
    QCheckBox* CheckSpeakHighlighted = nullptr;
    QCheckBox* CheckScanButtons = nullptr;
    QComboBox* ComboHighlightThickness = nullptr;
    QComboBox* ComboHighlightColour = nullptr;
    QCheckBox* CheckReducedStimulation = nullptr;

    QPushButton* CmdSwitchTest = nullptr;
    SwitchTestPad* PadSwitchTest = nullptr;
    QLabel* LabSwitchTestPresses = nullptr;
    QLabel* LabSwitchTestSuggestion = nullptr;
    QPushButton* CmdUseSuggestion = nullptr;

    // Most presses one test takes.
    static constexpr int kMostTestPresses = 40;

Q_SIGNALS:
    void changed();

private:
    void startSwitchTest();
    void CmdSwitchTest_Click();
    void CmdUseSuggestion_Click();
    void padDown(std::int64_t atMs);
    void padUp(std::int64_t atMs);
    void showTestFigures();
    void selectThickness(int pixels);
    void selectColour(const std::optional<std::uint32_t>& colour);

    bool setting_ = false;  // the controls are being set from a profile, not by the teacher
    bool testing_ = false;
    std::optional<std::int64_t> downAt_;
    std::vector<MeasuredPress> presses_;
    SwitchSuggestion suggestion_;
    AccessProfile shown_;  // as last set: what the controls do not offer comes from here
};
