// The jump-start panel: which pictures the computer places before the student starts.

#include "students/FormOptions.h"

#include "students/OptionWidgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

// Builds one group box per task length from 2 to 10 steps, each holding one check box per step, so
// there are 2+3+…+10 = 54 boxes in all. Each box is kept in CheckHeadStart[n][p] with both indices
// starting at 1, so the array must take n up to 10 and p up to n. For example, the 5-step row
// fills CheckHeadStart[5][1] to [5][5].
void FormOptions::buildJumpStartPanel() {
    FrameHeadStart = addPanel("FrameHeadStart", tr("Jump Start"));
    // Relies on addPanel giving the panel a QVBoxLayout; the static_cast does no check.
    auto* layout = static_cast<QVBoxLayout*>(FrameHeadStart->layout());
    addPanelText(FrameHeadStart, layout,
                 tr("This option is used to have the computer automatically place pictures in the correct position "
                    "before the task is started.  With this option for example,  you can take an task of 5 steps and "
                    "turn it into a sequencing task of 2 steps."));
    addPanelText(FrameHeadStart, layout,
                 tr("Check off which pictures the computer will place automatically in the correct position before "
                    "the task is started."));
    for (int n = 2; n <= 10; ++n) {
        auto* group = new QGroupBox(tr("%1 Steps").arg(n), FrameHeadStart);
        group->setObjectName(QStringLiteral("FrameHeadStart%1").arg(n));
        group->setAccessibleName(group->title());
        auto* row = new QHBoxLayout(group);
        row->setContentsMargins(10, 2, 10, 2);
        for (int p = 1; p <= n; ++p) {
            auto* box = new QCheckBox(tr("Step %1").arg(p), group);
            // The name holds both numbers, for example CheckHeadStart7_3 for step 3 of the 7-step
            // row.
            box->setObjectName(QStringLiteral("CheckHeadStart%1_%2").arg(n).arg(p));
            // Each row has its "Step 1": the name says which task length it is for.
            box->setAccessibleName(tr("Step %1 of %2").arg(p).arg(n));
            box->setAccessibleDescription(group->title());
            // clicked fires on the teacher's click but not on setChecked, so loading saved ticks
            // does not count as a change.
            connect(box, &QCheckBox::clicked, this, &FormOptions::markChanged);
            row->addWidget(box);
            CheckHeadStart[n][p] = box;
        }
        // The stretch keeps the boxes of short rows, such as the 2-step row, packed at the left
        // instead of spread across the panel.
        row->addStretch(1);
        layout->addWidget(group);
    }
    CmdHeadStartDone = addDoneRow(FrameHeadStart, "CmdHeadStartDone");
    connect(CmdHeadStart, &QPushButton::clicked, this, [this] { openPanel(FrameHeadStart, CmdHeadStart); });
    connect(CmdHeadStartDone, &QPushButton::clicked, this, &FormOptions::CmdHeadStartDone_Click);
}

// The {} zero-fills every cell, so the cells that are never read (index 0 and p greater than n)
// stay false. jumpStartRefusal alone decides whether the ticks are accepted. Any non-empty text is
// shown, and the return skips panelDone.
void FormOptions::CmdHeadStartDone_Click() {
    JumpStartTicks ticked{};
    for (int n = 2; n <= 10; ++n) {
        for (int p = 1; p <= n; ++p) ticked[n][p] = CheckHeadStart[n][p]->isChecked();
    }
    // Every picture placed in advance would leave the student nothing to do.
    if (const QString refusal = jumpStartRefusal(ticked); !refusal.isEmpty()) {
        tell(refusal);
        return;
    }
    panelDone(FrameHeadStart);
}
