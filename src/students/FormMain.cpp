#include "students/FormMain.h"

#include "app/Forms.h"
#include "app/Globvars.h"
#include "app/Look.h"
#include "app/PendingStepsStore.h"
#include "app/PictureWidgets.h"
#include "app/WindowSetup.h"
#include "audio/Sound.h"
#include "core/ShippedFiles.h"
#include "library/DataFolderLocks.h"
#include "library/OptionsFile.h"
#include "library/ResultsRecord.h"
#include "library/StepLog.h"
#include "platform/Services.h"
#include "students/ProgramType.h"
#include "students/ReportViewer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Twips of the menu buttons and the banner; converted with the screen's twips per pixel.
constexpr double kButtonWidthTwips = 1800;
constexpr double kButtonHeightTwips = 1500;
constexpr double kGapTwips = 240;
constexpr double kBannerHeightTwips = 2400;

QPushButton* panelButton(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAccessibleName(caption);
    // Enter presses the focused button, as Space does.
    b->setAutoDefault(true);
    b->setMinimumHeight(40);
    return b;
}

// A panel over the black window: light, in the desktop's colours.
QGroupBox* lightPanel(QWidget* parent, const char* name, const QString& caption) {
    auto* panel = new QGroupBox(caption, parent);
    panel->setObjectName(QString::fromLatin1(name));
    // Colours set one by one: a palette that sets none inherits the black window's.
    QPalette light = panel->palette();
    light.setColor(QPalette::Window, QColor(236, 236, 236));
    light.setColor(QPalette::WindowText, Qt::black);
    panel->setPalette(light);
    panel->setAutoFillBackground(true);
    QFont f = panel->font();
    f.setPointSize(12);
    panel->setFont(f);
    panel->hide();
    return panel;
}

}  // namespace

FormMain::FormMain(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FormMain"));
    prepareWindow(this, true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);

    buildMainFrame();
    buildLogonFrame();
    buildStudentFrame();
    buildInitSpeedFrame();
    Form_Load();
}

FormMain::~FormMain() = default;

void FormMain::buildMainFrame() {
    const double tx = platform::screen().twipsPerPixelX();
    const double ty = platform::screen().twipsPerPixelY();
    const int bw = qRound(kButtonWidthTwips / tx);
    const int bh = qRound(kButtonHeightTwips / ty);
    const int gap = qRound(kGapTwips / tx);
    const int bannerH = qRound(kBannerHeightTwips / ty);
    const int width = 4 * bw + 3 * gap;

    FrameMain = new QFrame(this);
    FrameMain->setObjectName(QStringLiteral("FrameMain"));
    FrameMain->resize(width, bannerH + 2 * bh + 3 * gap);
    FrameMain->hide();

    ImageBanner = new PictureBox(FrameMain, QStringLiteral("ImageBanner"));
    ImageBanner->setGeometry(0, 0, width, bannerH);
    ImageBanner->setAccessibleName(tr("Stepwick"));

    struct Spec {
        PictureButton** button;
        const char* name;
        const char* caption;
        void (FormMain::*handler)();
    };
    const Spec specs[7] = {
        {&ImageEnter, "ImageEnter", QT_TRANSLATE_NOOP("FormMain", "Start"), &FormMain::ImageEnter_Click},
        {&ImageOptions, "ImageOptions", QT_TRANSLATE_NOOP("FormMain", "Options"), &FormMain::ImageOptions_Click},
        {&ImageQuit, "ImageQuit", QT_TRANSLATE_NOOP("FormMain", "Quit"), &FormMain::ImageQuit_Click},
        {&ImageButTask, "ImageButTask", QT_TRANSLATE_NOOP("FormMain", "Task Maker"), &FormMain::ImageButTask_Click},
        {&PicButStudent, "PicButStudent", QT_TRANSLATE_NOOP("FormMain", "View Data / Delete / Add Student"),
         &FormMain::PicButStudent_Click},
        {&ImageUserGuide, "ImageUserGuide", QT_TRANSLATE_NOOP("FormMain", "User Guide"),
         &FormMain::ImageUserGuide_Click},
        {&ImageCredits, "ImageCredits", QT_TRANSLATE_NOOP("FormMain", "Credits"), &FormMain::ImageCredits_Click}};
    for (int i = 0; i < 7; ++i) {
        auto* b = new PictureButton(FrameMain, QString::fromLatin1(specs[i].name), tr(specs[i].caption));
        b->resize(bw, bh);
        b->installEventFilter(this);
        connect(b, &QAbstractButton::clicked, this, specs[i].handler);
        *specs[i].button = b;
        menuButtons_[i] = b;
    }
    // First row: three buttons centred under the banner; second row: four.
    const int row1 = bannerH + gap;
    const int row2 = row1 + bh + gap;
    const int left1 = (width - (3 * bw + 2 * gap)) / 2;
    ImageEnter->move(left1, row1);
    ImageOptions->move(left1 + bw + gap, row1);
    ImageQuit->move(left1 + 2 * (bw + gap), row1);
    ImageButTask->move(0, row2);
    PicButStudent->move(bw + gap, row2);
    ImageUserGuide->move(2 * (bw + gap), row2);
    ImageCredits->move(3 * (bw + gap), row2);
}

void FormMain::buildLogonFrame() {
    FrameStartLogon = lightPanel(this, "FrameStartLogon", tr("Log On"));
    auto* layout = new QVBoxLayout(FrameStartLogon);
    layout->setContentsMargins(20, 24, 20, 16);
    auto* note = new QLabel(tr("Click on your name, then click on \"Continue\"."), FrameStartLogon);
    layout->addWidget(note);
    ListLogon = new QListWidget(FrameStartLogon);
    ListLogon->setObjectName(QStringLiteral("ListLogon"));
    ListLogon->setAccessibleName(tr("Students"));
    ListLogon->setMinimumSize(360, 300);
    // The students find their names here: rows and text a student can hit and read, growing with
    // the screen.
    const QSize screen = platform::screen().geometry().size();
    look::setLeastRowHeight(ListLogon, look::studentTarget(screen));
    QFont names = ListLogon->font();
    names.setPointSizeF(16 * look::screenScale(screen));
    ListLogon->setFont(names);
    note->setBuddy(ListLogon);
    layout->addWidget(ListLogon, 1);
    auto* buttons = new QHBoxLayout;
    CmdLogonContinue = panelButton(FrameStartLogon, "CmdLogonContinue", tr("Continue"));
    CmdLogonBack = panelButton(FrameStartLogon, "CmdLogonBack", tr("Back to the Main Menu"));
    for (QPushButton* b : {CmdLogonContinue, CmdLogonBack}) b->setMinimumHeight(look::studentTarget(screen));
    buttons->addWidget(CmdLogonContinue);
    buttons->addWidget(CmdLogonBack);
    layout->addLayout(buttons);
    FrameStartLogon->adjustSize();

    // A click or the arrow keys choose the student at once; Enter or a double click goes on.
    connect(ListLogon, &QListWidget::currentTextChanged, this, [this](const QString& name) {
        if (!fillingLists_ && !name.isEmpty()) ListLogon_Click(name);
    });
    connect(ListLogon, &QListWidget::itemActivated, this, [this] { CmdLogonContinue->click(); });
    connect(CmdLogonContinue, &QPushButton::clicked, this, &FormMain::CmdLogonContinue_Click);
    connect(CmdLogonBack, &QPushButton::clicked, this, &FormMain::CmdLogonBack_Click);
}

void FormMain::buildStudentFrame() {
    FrameStudent = lightPanel(this, "FrameStudent", tr("Student Information"));
    auto* layout = new QHBoxLayout(FrameStudent);
    layout->setContentsMargins(20, 28, 20, 16);
    layout->setSpacing(20);

    auto* listColumn = new QVBoxLayout;
    auto* listLabel = new QLabel(tr("Students"), FrameStudent);
    ListLogon2 = new QListWidget(FrameStudent);
    ListLogon2->setObjectName(QStringLiteral("ListLogon2"));
    ListLogon2->setAccessibleName(tr("Students"));
    ListLogon2->setMinimumSize(260, 320);
    listLabel->setBuddy(ListLogon2);
    listColumn->addWidget(listLabel);
    listColumn->addWidget(ListLogon2, 1);
    CmdDeleteLogon = panelButton(FrameStudent, "CmdDeleteLogon", tr("Remove Student"));
    listColumn->addWidget(CmdDeleteLogon);
    layout->addLayout(listColumn);

    auto* right = new QVBoxLayout;
    right->setSpacing(14);
    auto* add = new QGroupBox(tr("Add a Student"), FrameStudent);
    // A group inside a group is named by its own title, not by the outer group's.
    add->setAccessibleName(add->title());
    auto* addLayout = new QVBoxLayout(add);
    auto* nameLabel = new QLabel(tr("Name of the new student:"), add);
    TextAddLogon = new QLineEdit(add);
    TextAddLogon->setObjectName(QStringLiteral("TextAddLogon"));
    TextAddLogon->setAccessibleName(tr("Name of the new student"));
    nameLabel->setBuddy(TextAddLogon);
    CmdButAddLogon = panelButton(add, "CmdButAddLogon", tr("Add a Student"));
    addLayout->addWidget(nameLabel);
    addLayout->addWidget(TextAddLogon);
    addLayout->addWidget(CmdButAddLogon);
    right->addWidget(add);

    FrameView = new QGroupBox(tr("View Student Data"), FrameStudent);
    FrameView->setObjectName(QStringLiteral("FrameView"));
    FrameView->setAccessibleName(FrameView->title());
    auto* viewLayout = new QHBoxLayout(FrameView);
    auto* viewNote = new QLabel(tr("To view student data, select the student name from the student logon list and "
                                   "then click on one of the buttons to the right."),
                                FrameView);
    viewNote->setWordWrap(true);
    viewNote->setMinimumWidth(220);
    viewLayout->addWidget(viewNote, 1);
    auto* viewButtons = new QVBoxLayout;
    CmdViewStudentData = panelButton(FrameView, "CmdViewStudentData", tr("Simple Format"));
    CmdSpreadsheet = panelButton(FrameView, "CmdSpreadsheet", tr("Spreadsheet Format"));
    viewButtons->addWidget(CmdViewStudentData);
    viewButtons->addWidget(CmdSpreadsheet);
    CmdProgress = panelButton(FrameView, "CmdProgress", tr("Progress Charts"));
    viewButtons->addWidget(CmdProgress);
    viewLayout->addLayout(viewButtons);
    right->addWidget(FrameView);
    right->addStretch(1);
    CmdStudentBack = panelButton(FrameStudent, "CmdStudentBack", tr("Main Menu"));
    right->addWidget(CmdStudentBack);
    layout->addLayout(right, 1);
    FrameStudent->adjustSize();

    // Enter in the name box adds the student.
    connect(TextAddLogon, &QLineEdit::returnPressed, this, [this] { CmdButAddLogon->click(); });
    connect(CmdButAddLogon, &QPushButton::clicked, this, &FormMain::CmdButAddLogon_Click);
    connect(CmdDeleteLogon, &QPushButton::clicked, this, &FormMain::CmdDeleteLogon_Click);
    connect(CmdViewStudentData, &QPushButton::clicked, this, &FormMain::CmdViewStudentData_Click);
    connect(CmdSpreadsheet, &QPushButton::clicked, this, &FormMain::CmdSpreadsheet_Click);
    connect(CmdProgress, &QPushButton::clicked, this, &FormMain::CmdProgress_Click);
    connect(CmdStudentBack, &QPushButton::clicked, this, &FormMain::CmdStudentBack_Click);
}

void FormMain::Form_Load() {
    // A damaged program-type file is reported at activation; the edition read last stays.
    static_cast<void>(loadEdition());
}

void FormMain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    activation_.showed(this, event, [this] { Form_Activate(); });
}

void FormMain::Form_Activate() {
    ++activations_;
    // Back at the main menu, the student has left the activity: another computer may log on the
    // student now.
    releaseStudentLock();
    if (Status s = platform::files().setCurrentDir(AppFolder); !s) tell(s.error());
    setWindowTitle(tr("Stepwick"));
    loadCurrentStudent();
    if (StudentOptions.AnimationSpeed < 0) calibrateFirstRun();

    centreFrame(FrameMain);
    fillBackgroundColors();
    // A damaged program-type file is reported and the edition read last (or Kestrel) stays.
    if (Edition == 0) Edition = 1;
    if (Status s = loadEdition(); !s) tell(s.error());
    const QString& logo = Edition == 1 ? kKestrelLogo : kLarkinLogo;
    // Without its picture the banner stays black and a button shows its caption: the menu
    // still works, so a missing picture is not worth a message.
    static_cast<void>(ImageBanner->loadPicture(QDir(AppFolder).filePath(logo)));
    for (int i = 0; i < 7; ++i) {
        static_cast<void>(menuButtons_[i]->loadPicture(QDir(AppFolder).filePath(kMenuPictures[i])));
    }
    showOnly(FrameMain);
    ImageEnter->setFocus(Qt::OtherFocusReason);

    // The roster (a listing of the data folder) is read and the gong (the first sound makes the
    // audio output) starts once the menu is drawn; Start reads the roster itself if it comes
    // first. The options window is made when it is first asked for, the activity window once the
    // task list is drawn.
    rosterPending_ = true;
    afterNextPaint(this, [this] {
        if (rosterPending_) fillLogonList();
        if (GongPlayed != 1 && isVisible()) {
            // The menu answers while the gong sounds: a click on Start goes on at once.
            playWaveAsync(QDir(AppFolder).filePath(QStringLiteral("aobj_gong.wav")), QStringLiteral("DONT_LOOP"));
            GongPlayed = 1;
        }
    });
    // What came up since the task list showed (a lock of this program's that another computer
    // took over while this one could not reach the data folder).
    if (const QString problems = takeResultsProblems(); !problems.isEmpty()) tell(problems);
}

void FormMain::loadCurrentStudent() {
    if (CurrentStudent.isEmpty()) CurrentStudent = QStringLiteral("teacher");
    const Status loaded = loadStudentOptions(CurrentStudent);
    if (loaded) return;
    tell(loaded.error());
    // Nothing may later be saved over the file that cannot be read: the teacher takes over.
    if (CurrentStudent != QLatin1String("teacher")) {
        CurrentStudent = QStringLiteral("teacher");
        if (const Status teacher = loadStudentOptions(CurrentStudent); !teacher) tell(teacher.error());
        selectInLogonList(CurrentStudent);
    }
}

void FormMain::centreFrame(QWidget* frame) {
    frame->move((width() - frame->width()) / 2, (height() - frame->height()) / 2);
}

void FormMain::showOnly(QWidget* frame) {
    for (QWidget* f : {static_cast<QWidget*>(FrameMain), static_cast<QWidget*>(FrameStartLogon),
                       static_cast<QWidget*>(FrameStudent), static_cast<QWidget*>(FrameInitSpeed)}) {
        if (f != frame) f->hide();
    }
    centreFrame(frame);
    frame->show();
}

void FormMain::tell(const QString& text) {
    platform::messages().ok(text);
    // Without a window manager the window does not take the keyboard back by itself.
    if (isVisible()) activateWindow();
}

bool FormMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    auto* button = qobject_cast<PictureButton*>(watched);
    if (button == nullptr) return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        button->click();
        return true;
    }
    // The arrows move through the menu in reading order, as Tab does.
    int at = 0;
    while (at < 7 && menuButtons_[at] != button) ++at;
    if (key == Qt::Key_Right || key == Qt::Key_Down) {
        menuButtons_[(at + 1) % 7]->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (key == Qt::Key_Left || key == Qt::Key_Up) {
        menuButtons_[(at + 6) % 7]->setFocus(Qt::BacktabFocusReason);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void FormMain::ImageEnter_Click() {
    if (rosterPending_) fillLogonList();
    showOnly(FrameStartLogon);
    ListLogon->setFocus(Qt::OtherFocusReason);
}

void FormMain::ImageOptions_Click() {
    // The options window clears its changed mark each time it shows.
    showForm(FormId::Options);
    hide();
}

bool FormMain::mayQuit() {
    if (PendingTaskResults.isEmpty() && PendingSteps().isEmpty()) return true;
    const bool resultsSaved = PendingTaskResults.isEmpty() || retryPendingResults(AppFolder, PendingTaskResults).ok();
    const bool stepsSaved = PendingSteps().isEmpty() || retryPendingStepRows(AppFolder, PendingSteps()).ok();
    if (resultsSaved && stepsSaved) return true;
    QStringList waiting = PendingTaskResults.students();
    for (const QString& student : PendingSteps().students()) {
        if (!waiting.contains(student)) waiting.append(student);
    }
    const QString students = waiting.join(QStringLiteral(", "));
    const bool quit = platform::messages().yesNo(
        tr("The results of the last tasks of %1 could not be saved in the data folder %2, and will be lost when the "
           "program ends. Make room on the disk or close the report or spreadsheet in the other program, then quit "
           "again to save them.\n\nQuit anyway and lose them?")
            .arg(students, AppFolder));
    if (!quit && isVisible()) activateWindow();
    return quit;
}

void FormMain::ImageQuit_Click() {
    if (!mayQuit()) return;
    quitting_ = true;
    QApplication::quit();
}

void FormMain::closeEvent(QCloseEvent* event) {
    // Closing the main window is Quit.
    if (quitting_ || mayQuit()) {
        quitting_ = true;
        event->accept();
        QApplication::quit();
    } else {
        event->ignore();
    }
}

void FormMain::ImageButTask_Click() {
    // One Task Maker per data folder, so that no task or picture is changed in two places at once.
    const Result<QString> held = holdWorkshopLock(AppFolder);
    if (!held) {
        tell(held.error());
        ImageButTask->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!held->isEmpty()) tell(*held);
    showForm(FormId::Maint);
    // The other windows go; the workshop makes the main window again when it is left. Deferred
    // deletion: this handler is still running in this window.
    for (FormId id :
         {FormId::Task, FormId::Animation, FormId::Options, FormId::Speech, FormId::TestSpeech, FormId::Main}) {
        unloadForm(id);
    }
}

void FormMain::PicButStudent_Click() {
    fillStudentList();
    showOnly(FrameStudent);
    ListLogon2->setFocus(Qt::OtherFocusReason);
}

void FormMain::ImageUserGuide_Click() { openPage(kUserGuideFile, tr("User Guide")); }

void FormMain::ImageCredits_Click() { openPage(kCreditsFile, tr("Credits")); }

void FormMain::openPage(const QString& file, const QString& title) {
    const QString path = QDir(AppFolder).filePath(file);
    if (!platform::files().exists(path)) {
        tell(tr("%1 is missing from the data folder %2.").arg(file, QDir::toNativeSeparators(AppFolder)));
        return;
    }
    // Without a web browser the page is shown here, saying why.
    const auto showHere = [this, path, title](const QString& why) {
        if (reportViewer_ == nullptr) reportViewer_ = new ReportViewer(this);
        reportViewer_->showPage(path, title, why);
    };
    if (Status s = platform::shell().openFile(path, this, showHere); !s) showHere(s.error());
}

void FormMain::CmdLogonBack_Click() {
    showOnly(FrameMain);
    ImageEnter->setFocus(Qt::OtherFocusReason);
}

void FormMain::CmdLogonContinue_Click() {
    // A student works at one program at a time: another that has the student logged on keeps it.
    const Result<QString> held = holdStudentLock(AppFolder, CurrentStudent);
    if (!held) {
        tell(held.error());
        // Not logged on here: the teacher is current again.
        CurrentStudent = QStringLiteral("teacher");
        loadCurrentStudent();
        selectInLogonList(CurrentStudent);
        ListLogon->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!held->isEmpty()) tell(*held);
    ActivityStartTime = platform::clock().timer();
    showForm(FormId::Task);
    hide();
    // When this window shows again, it shows the main menu.
    FrameStartLogon->hide();
    FrameMain->show();
}

void FormMain::CmdStudentBack_Click() {
    FrameStudent->hide();
    fillLogonList();
    showOnly(FrameMain);
    PicButStudent->setFocus(Qt::OtherFocusReason);
}

void FormMain::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && FrameStartLogon->isVisible()) {
        CmdLogonBack->click();
        return;
    }
    if (event->key() == Qt::Key_Escape && FrameStudent->isVisible()) {
        CmdStudentBack->click();
        return;
    }
    QWidget::keyPressEvent(event);
}
