/*
 * Edits a student's switch-access and scanning settings, and runs a switch test that suggests
 * press timings. The pad turns the switch keys (space, Return, Enter) and mouse presses into
 * paired switchDown and switchUp signals that carry millisecond times. While a test runs, the
 * controls store each down and up pair as one press and recompute the suggestion after every
 * press. The suggested hold and repeat times can then be copied into the spin boxes. setProfile
 * fills the fields under the setting_ flag so that only the user's edits emit changed, and
 * profile() reads the fields back over the last profile given, which keeps that profile's other
 * fields.
 */
#include "students/SwitchTimingPanel.h"

#include "platform/Services.h"
#include "students/AccessSummary.h"
#include "students/OptionWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStringList>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The row below the grid's last used row, or row 0 for a grid with nothing in it yet, so rows
// appear in the order they are added.
int nextRow(const QGridLayout* grid) { return grid->count() == 0 ? 0 : grid->rowCount(); }

bool isSwitchKey(int key) { return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter; }

// Joins values for a label: {120, 340} becomes "120, 340"; no values give an empty text.
QString numbers(const std::vector<int>& values) {
    QStringList texts;
    for (int v : values) texts << QString::number(v);
    return texts.join(QStringLiteral(", "));
}

}  // namespace

// ---- The pad ----

SwitchTestPad::SwitchTestPad(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("PadSwitchTest"));
    setFocusPolicy(Qt::StrongFocus);
    setMinimumHeight(90);
    setAccessibleName(tr("Switch test: press the switch here"));
}

std::int64_t SwitchTestPad::timeOf(const QInputEvent* event) const {
    // The window system's time of the event, the best measure of a press; a system that gives none
    // gets the time it is handled.
    if (event->timestamp() != 0) return static_cast<std::int64_t>(event->timestamp());
    // Fallback: seconds of the platform's monotonic clock in whole milliseconds, e.g. 12.3456 s
    // becomes 12346.
    return static_cast<std::int64_t>(std::llround(platform::clock().monotonicSeconds() * 1000.0));
}

void SwitchTestPad::keyPressEvent(QKeyEvent* event) {
    // Escape is reported rather than passed on, so the controls can stop the test and return focus
    // to the start button.
    if (event->key() == Qt::Key_Escape) {
        Q_EMIT escape();
        return;
    }
    // Keys other than the switch keys go to the frame, so Tab and the like still move focus.
    if (!isSwitchKey(event->key())) {
        QFrame::keyPressEvent(event);
        return;
    }
    // A key held down repeats: one press, measured from its first going down.
    if (!event->isAutoRepeat() && !down_) {
        down_ = true;
        update();
        Q_EMIT switchDown(timeOf(event));
    }
}

void SwitchTestPad::keyReleaseEvent(QKeyEvent* event) {
    if (!isSwitchKey(event->key())) {
        QFrame::keyReleaseEvent(event);
        return;
    }
    if (!event->isAutoRepeat() && down_) {
        down_ = false;
        update();
        Q_EMIT switchUp(timeOf(event));
    }
}

void SwitchTestPad::mousePressEvent(QMouseEvent* event) {
    // The pad takes focus on a click so that focusOutEvent can later cancel a press whose release
    // happens elsewhere.
    setFocus(Qt::MouseFocusReason);
    if (!down_) {
        down_ = true;
        update();
        Q_EMIT switchDown(timeOf(event));
    }
}

void SwitchTestPad::mouseReleaseEvent(QMouseEvent* event) {
    // The press ends only when no button is still held: with two buttons down, letting go of one
    // keeps the press open.
    if (down_ && event->buttons() == Qt::NoButton) {
        down_ = false;
        update();
        Q_EMIT switchUp(timeOf(event));
    }
}

void SwitchTestPad::focusOutEvent(QFocusEvent* event) {
    // A press whose release goes elsewhere is not measured.
    down_ = false;
    update();
    QFrame::focusOutEvent(event);
}

void SwitchTestPad::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Inset by 4 pixels so the 3-pixel focus frame is drawn whole inside the widget.
    const QRectF area = QRectF(rect()).adjusted(4, 4, -4, -4);
    // Three looks: disabled (window colour, test not running), down (green with white text) and up
    // (yellow).
    const QColor fill = !isEnabled() ? palette().color(QPalette::Window)
                        : down_      ? QColor(0, 160, 0)
                                     : QColor(255, 236, 150);
    painter.setBrush(fill);
    // A focused pad gets a thicker blue frame, which shows that the switch keys will reach it.
    painter.setPen(QPen(hasFocus() ? QColor(0, 90, 200) : palette().color(QPalette::Mid), hasFocus() ? 3 : 1));
    painter.drawRoundedRect(area, 10, 10);
    painter.setPen(down_ ? Qt::white : palette().color(QPalette::WindowText));
    const QString text = !isEnabled() ? tr("The switch test is not running")
                         : down_      ? tr("Down")
                                      : tr("Press the switch now");
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, text);
}

// ---- The controls ----

SwitchTimingControls::SwitchTimingControls(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SwitchTimingControls"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);

    LabSwitchProblem = new QLabel(this);
    LabSwitchProblem->setObjectName(QStringLiteral("LabSwitchProblem"));
    LabSwitchProblem->setWordWrap(true);
    LabSwitchProblem->setTextFormat(Qt::PlainText);
    LabSwitchProblem->setStyleSheet(QStringLiteral("color: #a00000;"));
    LabSwitchProblem->hide();
    outer->addWidget(LabSwitchProblem);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(14);
    outer->addLayout(columns);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    // The settings take three parts of the width and the switch test two.
    columns->addLayout(left, 3);
    columns->addLayout(right, 2);

    const auto group = [this](const QString& title, QBoxLayout* into) {
        auto* box = new QGroupBox(title, this);
        box->setAccessibleName(title);
        into->addWidget(box);
        return box;
    };
    // Captions on the left, wrapping as the panel's width needs; the fields beside them.
    const auto form = [](QGroupBox* box) {
        auto* f = new QGridLayout(box);
        f->setColumnStretch(0, 1);
        return f;
    };
    const auto spin = [this](const char* name, int most, int step, const QString& suffix) {
        auto* s = new QSpinBox(this);
        s->setObjectName(QString::fromLatin1(name));
        s->setRange(0, most);
        s->setSingleStep(step);
        s->setSuffix(suffix);
        s->setMinimumWidth(110);
        // setting_ is true only inside setProfile, so loading a profile is not reported as an
        // edit.
        connect(s, &QSpinBox::valueChanged, this, [this] {
            if (!setting_) Q_EMIT changed();
        });
        return s;
    };
    const auto check = [this](const char* name, const QString& caption) {
        auto* c = new QCheckBox(caption, this);
        c->setObjectName(QString::fromLatin1(name));
        c->setAccessibleName(displayedCaption(caption));
        connect(c, &QCheckBox::toggled, this, [this] {
            if (!setting_) Q_EMIT changed();
        });
        return c;
    };
    const auto row = [](QGridLayout* f, const QString& caption, QWidget* field) {
        auto* label = new QLabel(caption);
        label->setWordWrap(true);
        // The caption is the field's buddy and its accessible name, so a shortcut in the caption
        // focuses the field and a screen reader names it.
        label->setBuddy(field);
        field->setAccessibleName(caption);
        // A spin box's text field carries the name too, for a screen reader that lands there.
        for (QLineEdit* edit : field->findChildren<QLineEdit*>()) edit->setAccessibleName(caption);
        const int at = nextRow(f);
        f->addWidget(label, at, 0);
        f->addWidget(field, at, 1, Qt::AlignLeft | Qt::AlignVCenter);
    };
    const QString ms = tr(" ms");

    QGroupBox* presses = group(tr("Switch presses"), left);
    QGridLayout* pressForm = form(presses);
    SpinAcceptance = spin("SpinAcceptance", kMaxAcceptanceMs, 50, ms);
    row(pressForm, tr("Hold the switch this long before a press counts:"), SpinAcceptance);
    SpinIgnoreRepeats = spin("SpinIgnoreRepeats", kMaxIgnoreRepeatsMs, 50, ms);
    row(pressForm, tr("Ignore a new press this soon after the last one:"), SpinIgnoreRepeats);
    CheckActOnRelease = check("CheckActOnRelease", tr("Act when the switch is let go, not when it is pressed"));
    pressForm->addWidget(CheckActOnRelease, nextRow(pressForm), 0, 1, 2);

    QGroupBox* scanning = group(tr("Scanning"), left);
    QGridLayout* scanForm = form(scanning);
    SpinFirstItemExtra = spin("SpinFirstItemExtra", kMaxFirstItemExtraMs, 100, ms);
    row(scanForm, tr("Extra time on the first picture of a round:"), SpinFirstItemExtra);
    SpinScanLoops = spin("SpinScanLoops", kMaxScanLoopsBeforePause, 1, QString());
    // At its minimum of 0 the spin box shows "Never" instead of a number.
    SpinScanLoops->setSpecialValueText(tr("Never"));
    row(scanForm, tr("Timed scanning stops after this many rounds without a choice:"), SpinScanLoops);
    CheckPauseWhileSpeaking = check("CheckPauseWhileSpeaking", tr("Timed scanning waits while a sentence is spoken"));
    scanForm->addWidget(CheckPauseWhileSpeaking, nextRow(scanForm), 0, 1, 2);
    CheckSpeakHighlighted = check("CheckSpeakHighlighted", tr("Say each picture's name as the highlight reaches it"));
    scanForm->addWidget(CheckSpeakHighlighted, nextRow(scanForm), 0, 1, 2);
    CheckScanButtons = check("CheckScanButtons", tr("Scan the buttons too (leave the task, review, video)"));
    scanForm->addWidget(CheckScanButtons, nextRow(scanForm), 0, 1, 2);

    QGroupBox* look = group(tr("Highlight and reward"), left);
    QGridLayout* lookForm = form(look);
    ComboHighlightThickness = new QComboBox(this);
    ComboHighlightThickness->setObjectName(QStringLiteral("ComboHighlightThickness"));
    for (int pixels : highlightThicknessChoices()) {
        ComboHighlightThickness->addItem(
            pixels == kMarqueeHighlightThickness ? tr("Standard (%1 pixels)").arg(pixels) : tr("%1 pixels").arg(pixels),
            pixels);
    }
    row(lookForm, tr("Highlight frame:"), ComboHighlightThickness);
    ComboHighlightColour = new QComboBox(this);
    ComboHighlightColour->setObjectName(QStringLiteral("ComboHighlightColour"));
    // The first item carries no data: it stands for no colour of its own, which profile() turns
    // into an empty optional and selectColour picks when given one.
    ComboHighlightColour->addItem(tr("The marquee (standard)"), QVariant());
    for (const HighlightColourChoice& c : highlightColourChoices()) {
        ComboHighlightColour->addItem(highlightColourName(c.rgb), QVariant::fromValue(c.rgb));
    }
    row(lookForm, tr("Highlight colour:"), ComboHighlightColour);
    for (QComboBox* combo : {ComboHighlightThickness, ComboHighlightColour}) {
        // activated fires only when the user picks an item, not on setCurrentIndex, so the combos
        // need no setting_ check.
        connect(combo, &QComboBox::activated, this, [this] { Q_EMIT changed(); });
    }
    CheckReducedStimulation =
        check("CheckReducedStimulation", tr("Quiet reward: no song and no stars (still said and recorded)"));
    lookForm->addWidget(CheckReducedStimulation, nextRow(lookForm), 0, 1, 2);
    left->addStretch(1);

    QGroupBox* test = group(tr("Switch test"), right);
    auto* testColumn = new QVBoxLayout(test);
    testColumn->addWidget(wrappedLabel(tr("Start the test, then let the student press the switch a few times as if "
                                          "choosing a picture. Stop it after five presses or more."),
                                       test));
    CmdSwitchTest = namedButton(test, "CmdSwitchTest", tr("Start Switch Test"));
    testColumn->addWidget(CmdSwitchTest);
    PadSwitchTest = new SwitchTestPad(test);
    // The pad stays disabled until the test starts, so switch keys and clicks reach it only during
    // a test.
    PadSwitchTest->setEnabled(false);
    testColumn->addWidget(PadSwitchTest);
    LabSwitchTestPresses = new QLabel(test);
    LabSwitchTestPresses->setObjectName(QStringLiteral("LabSwitchTestPresses"));
    LabSwitchTestSuggestion = new QLabel(test);
    LabSwitchTestSuggestion->setObjectName(QStringLiteral("LabSwitchTestSuggestion"));
    for (QLabel* l : {LabSwitchTestPresses, LabSwitchTestSuggestion}) {
        l->setWordWrap(true);
        l->setTextFormat(Qt::PlainText);
        testColumn->addWidget(l);
    }
    CmdUseSuggestion = namedButton(test, "CmdUseSuggestion", tr("Use Suggested Times"));
    // Enabled only once showTestFigures finds enough presses for a suggestion.
    CmdUseSuggestion->setEnabled(false);
    testColumn->addWidget(CmdUseSuggestion);
    testColumn->addStretch(1);
    right->addStretch(1);

    connect(CmdSwitchTest, &QPushButton::clicked, this, &SwitchTimingControls::CmdSwitchTest_Click);
    connect(CmdUseSuggestion, &QPushButton::clicked, this, &SwitchTimingControls::CmdUseSuggestion_Click);
    connect(PadSwitchTest, &SwitchTestPad::switchDown, this, &SwitchTimingControls::padDown);
    connect(PadSwitchTest, &SwitchTestPad::switchUp, this, &SwitchTimingControls::padUp);
    // Escape on the pad stops the test and puts focus back on the button, since the disabled pad
    // can no longer hold it.
    connect(PadSwitchTest, &SwitchTestPad::escape, this, [this] {
        stopSwitchTest();
        CmdSwitchTest->setFocus(Qt::OtherFocusReason);
    });
    // Fills the test labels and the suggestion button for the state before any test.
    showTestFigures();
}

void SwitchTimingControls::setProfile(const AccessProfile& profile) {
    // Fields are set under setting_ so the spin boxes' and checks' signals do not emit changed;
    // shown_ keeps the whole profile for profile() to build on.
    setting_ = true;
    shown_ = profile;
    SpinAcceptance->setValue(profile.acceptanceMs);
    SpinIgnoreRepeats->setValue(profile.ignoreRepeatsMs);
    CheckActOnRelease->setChecked(profile.actOnRelease);
    SpinFirstItemExtra->setValue(profile.firstItemExtraMs);
    SpinScanLoops->setValue(profile.scanLoopsBeforePause);
    CheckPauseWhileSpeaking->setChecked(profile.pauseScanWhileSpeaking);
    CheckSpeakHighlighted->setChecked(profile.speakHighlighted);
    CheckScanButtons->setChecked(profile.scanButtons);
    selectThickness(profile.highlightThickness);
    selectColour(profile.highlightColour);
    CheckReducedStimulation->setChecked(profile.reducedStimulation);
    setting_ = false;
}

void SwitchTimingControls::selectThickness(int pixels) {
    int at = ComboHighlightThickness->findData(pixels);
    if (at < 0) {
        // A width set by hand that the list does not offer stays, shown as it is.
        ComboHighlightThickness->addItem(tr("%1 pixels").arg(pixels), pixels);
        // The new item is last, and it stays offered for later profiles too.
        at = ComboHighlightThickness->count() - 1;
    }
    ComboHighlightThickness->setCurrentIndex(at);
}

void SwitchTimingControls::selectColour(const std::optional<std::uint32_t>& colour) {
    // No colour selects the first, dataless item; a colour is looked up among the items' data, so
    // a negative index comes only with a colour present and *colour below is reached only then.
    int at = colour ? ComboHighlightColour->findData(QVariant::fromValue(*colour)) : 0;
    if (at < 0) {
        ComboHighlightColour->addItem(highlightColourName(colour), QVariant::fromValue(*colour));
        at = ComboHighlightColour->count() - 1;
    }
    ComboHighlightColour->setCurrentIndex(at);
}

AccessProfile SwitchTimingControls::profile() const {
    // Starts from the profile last given to setProfile, so fields this form does not show keep
    // their values.
    AccessProfile p = shown_;
    p.acceptanceMs = SpinAcceptance->value();
    p.ignoreRepeatsMs = SpinIgnoreRepeats->value();
    p.actOnRelease = CheckActOnRelease->isChecked();
    p.firstItemExtraMs = SpinFirstItemExtra->value();
    p.scanLoopsBeforePause = SpinScanLoops->value();
    p.pauseScanWhileSpeaking = CheckPauseWhileSpeaking->isChecked();
    p.speakHighlighted = CheckSpeakHighlighted->isChecked();
    p.scanButtons = CheckScanButtons->isChecked();
    p.highlightThickness = ComboHighlightThickness->currentData().toInt();
    const QVariant colour = ComboHighlightColour->currentData();
    // An invalid variant is the standard marquee item and becomes no colour; any other item's data
    // is read back as a 32-bit colour.
    p.highlightColour = colour.isValid() ? std::optional<std::uint32_t>(colour.value<std::uint32_t>()) : std::nullopt;
    p.reducedStimulation = CheckReducedStimulation->isChecked();
    return p;
}

void SwitchTimingControls::setProblem(const QString& text) {
    LabSwitchProblem->setText(text);
    LabSwitchProblem->setAccessibleName(text);
    // An empty text hides the label, so setProblem with an empty string clears a shown problem.
    LabSwitchProblem->setVisible(!text.isEmpty());
}

// ---- The switch test ----

void SwitchTimingControls::CmdSwitchTest_Click() {
    // The one button toggles the test; after stopping, focus returns to it because the pad is now
    // disabled.
    if (testing_) {
        stopSwitchTest();
        CmdSwitchTest->setFocus(Qt::OtherFocusReason);
    } else {
        startSwitchTest();
    }
}

void SwitchTimingControls::startSwitchTest() {
    testing_ = true;
    // Each test starts with no presses and no press in progress, discarding those of the previous
    // test.
    presses_.clear();
    downAt_.reset();
    CmdSwitchTest->setText(tr("Stop Switch Test"));
    CmdSwitchTest->setAccessibleName(tr("Stop Switch Test"));
    PadSwitchTest->setEnabled(true);
    // Focus moves to the pad so that the switch keys reach it rather than pressing the button
    // again.
    PadSwitchTest->setFocus(Qt::OtherFocusReason);
    showTestFigures();
}

void SwitchTimingControls::stopSwitchTest() {
    // Stopping when no test runs does nothing, so a second stop after the automatic one in padUp
    // is harmless.
    if (!testing_) return;
    testing_ = false;
    // A press begun but not released is dropped; the recorded presses stay, so their figures and
    // suggestion remain after the test.
    downAt_.reset();
    CmdSwitchTest->setText(tr("Start Switch Test"));
    CmdSwitchTest->setAccessibleName(tr("Start Switch Test"));
    PadSwitchTest->setEnabled(false);
    showTestFigures();
}

void SwitchTimingControls::padDown(std::int64_t atMs) {
    // Down times outside a test are ignored; a second down before an up replaces the first.
    if (testing_) downAt_ = atMs;
}

void SwitchTimingControls::padUp(std::int64_t atMs) {
    // A release counts only during a test and after a recorded down; an up without a down is
    // dropped.
    if (!testing_ || !downAt_) return;
    // The up time is clamped to the down time, so a release stamped earlier than its press gives a
    // length of 0 rather than a negative one: down 5000, up 4990 is stored as 5000 to 5000.
    presses_.push_back({*downAt_, std::max(atMs, *downAt_)});
    downAt_.reset();
    showTestFigures();
    // The test stops by itself once kMostTestPresses presses are recorded.
    if (static_cast<int>(presses_.size()) >= kMostTestPresses) stopSwitchTest();
}

void SwitchTimingControls::showTestFigures() {
    // The suggestion is recomputed from all presses on every call, so it matches the figures
    // shown.
    suggestion_ = suggestSwitchTiming(presses_);
    if (presses_.empty()) {
        // During a test with no presses a prompt shows; before any test the label is empty.
        LabSwitchTestPresses->setText(testing_ ? tr("No press yet.") : QString());
    } else {
        QString text = tr("Press lengths (ms): %1").arg(numbers(pressLengths(presses_)));
        // Gaps are listed only from the second press on.
        if (presses_.size() > 1) text += u'\n' + tr("Gaps between presses (ms): %1").arg(numbers(pressGaps(presses_)));
        LabSwitchTestPresses->setText(text);
    }
    QString advice;
    if (!suggestion_.enough) {
        // The request for more presses shows only during a test or once there are presses, so the
        // idle panel stays blank.
        if (testing_ || !presses_.empty())
            advice = tr("Press the switch at least %1 times for a suggestion.").arg(kSwitchTestMinPresses);
    } else {
        // A suggested time of 0 is reported as none, with the reason.
        advice = suggestion_.acceptanceMs > 0 ? tr("Suggested hold time: %1 ms.").arg(suggestion_.acceptanceMs)
                                              : tr("Suggested hold time: none (every press was long enough).");
        advice += u' ' + (suggestion_.ignoreRepeatsMs > 0
                              ? tr("Suggested repeat time: %1 ms.").arg(suggestion_.ignoreRepeatsMs)
                              : tr("Suggested repeat time: none (no press came too soon)."));
        if (suggestion_.shortPresses > 0) {
            advice += u' ' + tr("Presses of %1 ms or less would not count (%2 of them).")
                                 .arg(suggestion_.longestShortMs)
                                 .arg(suggestion_.shortPresses);
        }
        if (suggestion_.quickRepeats > 0) {
            advice +=
                u' ' +
                tr("Presses too soon after the one before would not count (%1 of them).").arg(suggestion_.quickRepeats);
        }
    }
    LabSwitchTestSuggestion->setText(advice);
    for (QLabel* l : {LabSwitchTestPresses, LabSwitchTestSuggestion}) {
        // The keyboard reaches the figures (and a screen reader reads them) once there are some.
        l->setAccessibleName(l->text());
        l->setFocusPolicy(l->text().isEmpty() ? Qt::NoFocus : Qt::TabFocus);
    }
    CmdUseSuggestion->setEnabled(suggestion_.enough);
}

void SwitchTimingControls::CmdUseSuggestion_Click() {
    if (!suggestion_.enough) return;
    // These setValue calls happen outside setProfile, so each spin box emits changed and the
    // suggested times count as an edit; QSpinBox clamps a value beyond a box's range to that
    // range.
    SpinAcceptance->setValue(suggestion_.acceptanceMs);
    SpinIgnoreRepeats->setValue(suggestion_.ignoreRepeatsMs);
}
