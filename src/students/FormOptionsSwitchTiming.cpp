// The "Switch Timing" panel: the student's access profile beside the option file, and the switch
// test. The profile is written with the options, and only once the teacher has changed it, so a
// file that could not be read stays as it is until the teacher sets the timing again.

#include "students/FormOptions.h"

#include "app/Globvars.h"
#include "library/AccessProfileFile.h"
#include "students/SwitchTimingPanel.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

void FormOptions::buildSwitchTimingPanel() {
    FrameSwitchTiming = addPanel("FrameSwitchTiming", tr("Switch Timing"));
    auto* layout = static_cast<QVBoxLayout*>(FrameSwitchTiming->layout());
    addPanelText(FrameSwitchTiming, layout,
                 tr("These settings help a student whose presses are very short, bounce, or are held down. They "
                    "apply to the switches, the mouse button and the touch screen alike."));
    SwitchTiming = new SwitchTimingControls(FrameSwitchTiming);
    layout->addWidget(SwitchTiming);
    CmdSwitchTimingDone = addDoneRow(FrameSwitchTiming, "CmdSwitchTimingDone");
    connect(SwitchTiming, &SwitchTimingControls::changed, this, [this] {
        markChanged();
        accessChanged_ = true;
    });
    connect(CmdSwitchTiming, &QPushButton::clicked, this, [this] { openPanel(FrameSwitchTiming, CmdSwitchTiming); });
    connect(CmdSwitchTimingDone, &QPushButton::clicked, this, [this] {
        SwitchTiming->stopSwitchTest();
        panelDone(FrameSwitchTiming);
    });
}

void FormOptions::showAccessProfile() {
    SwitchTiming->stopSwitchTest();
    const auto profile = loadAccessProfile(CurrentStudent);
    SwitchTiming->setProfile(profile ? *profile : AccessProfile{});
    SwitchTiming->setProblem(profile ? QString() : profile.error());
    accessChanged_ = false;
    if (!profile && profile.error() != accessProblemTold_) {
        accessProblemTold_ = profile.error();
        tell(profile.error());
    }
}

Status FormOptions::storeAccessProfile() {
    if (!accessChanged_) return {};
    if (Status s = saveAccessProfile(CurrentStudent, SwitchTiming->profile()); !s) return s;
    accessChanged_ = false;
    SwitchTiming->setProblem(QString());
    return {};
}
