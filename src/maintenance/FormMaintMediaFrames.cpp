// The controls of the media: the recorders' meters and timers, the troubleshooting panel, the
// prompt screen, the video chooser and the print preview, laid out in reading order (which is
// also the order the Tab key takes), and the wiring of their handlers.

#include "maintenance/FormMaint.h"

#include "app/Globvars.h"
#include "app/PictureWidgets.h"
#include "maintenance/FileBrowser.h"
#include "maintenance/MaintWidgets.h"
#include "maintenance/RecordingControls.h"
#include "maintenance/WorkshopFiles.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Builds the media panels: the troubleshooting panel, the prompt screen with its two columns of
// options and its recorder, the video chooser and the print preview. It then connects their
// buttons, lists and timers to the FormMaint handlers. setUpMediaControls creates the three
// RecordTimers and the panels before it makes any connection, because each connect needs the
// widget pointers the build functions store. The ticks of all three timers go to one showLevel,
// which picks the meter from the recorder that is running. The troubleshooting panel and the video
// chooser start hidden, while the prompt screen and the print preview are handed to addFrame.
constexpr QSize kMicPictureSize{200, 150};
// The video preview surface has a fixed size.
constexpr QSize kVideoScreenSize{320, 240};
// The picture box of the print preview.
constexpr QSize kPrintPreviewSize{400, 300};

// The caption of an option button, wrapped over as many lines as it needs (a radio button shows
// its text on one line only). A click on it chooses the option.
class OptionCaption : public QLabel {
public:
    // Plain text keeps a prompt's wording from being read as markup. The buddy ties the label to
    // its option button.
    OptionCaption(const QString& text, QRadioButton* option, QWidget* parent) : QLabel(text, parent), option_(option) {
        setTextFormat(Qt::PlainText);
        setWordWrap(true);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setBuddy(option);
    }

protected:
    // The label still handles the press first. Then a left click chooses the option the same way a
    // click on the button does, which emits clicked and runs the option's handler. A disabled
    // option is left alone.
    void mousePressEvent(QMouseEvent* event) override {
        QLabel::mousePressEvent(event);
        if (event->button() == Qt::LeftButton && option_->isEnabled()) option_->click();
    }

private:
    // The button belongs to the same frame as the caption. The caption only points at it.
    QRadioButton* option_;
};

}  // namespace

// The timers and panels are built first, so every pointer used by the connections below already
// exists.
void FormMaint::setUpMediaControls() {
    TimerRecord = new RecordTimer(this, "TimerRecord");
    TimerRecordIntro = new RecordTimer(this, "TimerRecordIntro");
    TimerOverlay2 = new RecordTimer(this, "TimerOverlay2");
    buildTroubleFrame();
    buildPromptFrame();
    buildVideoChooser();
    buildPrintFrame();

    // The recorders of the two wizards.
    connect(PicRecordWaveIntro, &QAbstractButton::clicked, this, &FormMaint::PicRecordWaveIntro_Click);
    // Stop, play and clear for the introduction recorder, followed by its timer's timeout, which
    // ends the recording at the limit.
    connect(PicStopRecordingIntro, &QAbstractButton::clicked, this, &FormMaint::PicStopRecordingIntro_Click);
    connect(PicPlayRecordIntro, &QAbstractButton::clicked, this, &FormMaint::PicPlayRecordIntro_Click);
    connect(CmdClearAudioIntro, &QPushButton::clicked, this, &FormMaint::CmdClearAudioIntro_Click);
    connect(TimerRecordIntro, &RecordTimer::timeout, this, &FormMaint::TimerRecordIntro_Timer);
    // The same set of connections for the narration recorder of picture step 3.
    connect(PicStartRecordingAuditory, &QAbstractButton::clicked, this, &FormMaint::PicStartRecordingAuditory_Click);
    connect(PicStopRecordingAuditory, &QAbstractButton::clicked, this, &FormMaint::PicStopRecordingAuditory_Click);
    connect(PicPlayRecordingAuditory, &QAbstractButton::clicked, this, &FormMaint::PicPlayRecordingAuditory_Click);
    connect(CmdEraseRecording, &QPushButton::clicked, this, &FormMaint::CmdEraseRecording_Click);
    connect(TimerRecord, &RecordTimer::timeout, this, &FormMaint::TimerRecord_Timer);
    // Ticks from any of the three timers reach showLevel, which sends the level only to the
    // running recorder's meter.
    for (RecordTimer* timer : {TimerRecord, TimerRecordIntro, TimerOverlay2})
        connect(timer, &RecordTimer::ticked, this, &FormMaint::showLevel);

    // Troubleshooting.
    for (QPushButton* trouble : {CmdTrouble, CmdTroubleIntro, CmdTrouble2})
        connect(trouble, &QPushButton::clicked, this, &FormMaint::CmdTrouble_Click);
    // Closing checks that the troubleshooting panel is the one shown, so another panel stays open.
    connect(CmdtroubleClose, &QPushButton::clicked, this, &FormMaint::CmdtroubleClose_Click);
    // Opens the system's sound settings, or explains which package is missing.
    connect(CmdShowWindowsVolume, &QPushButton::clicked, this, &FormMaint::CmdShowWindowsVolume_Click);

    // The prompt screen.
    for (int i = 0; i < kPromptCount; ++i)
        connect(OptOverlay[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] { OptOverlay_Click(i); });
    connect(PicOverlayRecord2, &QAbstractButton::clicked, this, &FormMaint::PicOverlayRecord2_Click);
    connect(PicOverlayStopRecord2, &QAbstractButton::clicked, this, &FormMaint::PicOverlayStopRecord2_Click);
    // The prompt recorder ends at its timer's timeout, in the same way as the other two recorders.
    connect(TimerOverlay2, &RecordTimer::timeout, this, &FormMaint::TimerOverlay2_Timer);
    connect(cmdOverlayPlay2, &QPushButton::clicked, this, &FormMaint::cmdOverlayPlay2_Click);
    connect(cmdOverlayRevert2, &QPushButton::clicked, this, &FormMaint::cmdOverlayRevert2_Click);
    connect(CmdOverlayBack2, &QPushButton::clicked, this, &FormMaint::CmdOverlayBack2_Click);

    // The video chooser: a single click previews (unless the list is being positioned), a double
    // click or Enter always.
    connect(File3, &QAbstractItemView::clicked, this, &FormMaint::File3_Click);
    // fileActivated (a double click or Enter) previews the clip every time.
    connect(VideoBrowser, &FileBrowser::fileActivated, this, &FormMaint::File3_DblClick);
    // Use and Cancel close the video chooser.
    connect(CmdUseVideo, &QPushButton::clicked, this, &FormMaint::CmdUseVideo_Click);
    connect(CmdCancelVideo, &QPushButton::clicked, this, &FormMaint::CmdCancelVideo_Click);

    // Printing.
    connect(CmdPrintThisPic, &QPushButton::clicked, this, &FormMaint::CmdPrintThisPic_Click);
    connect(CmdPrintNextPic, &QPushButton::clicked, this, &FormMaint::CmdPrintNextPic_Click);
    // Cancel leaves the print preview.
    connect(CmdPrintCancel, &QPushButton::clicked, this, &FormMaint::CmdPrintCancel_Click);
    // Escape in the preview is Cancel.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), FramePrintPic);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, CmdPrintCancel, &QPushButton::click);
}

void FormMaint::buildTroubleFrame() {
    // The box and thicker line set the panel apart, because it is shown over the frames.
    FrameTrouble = makeFrame(this, "FrameTrouble");
    FrameTrouble->setFrameShape(QFrame::Box);
    FrameTrouble->setLineWidth(2);
    QVBoxLayout* layout = makeFrameLayout(FrameTrouble);
    layout->addWidget(makeHeading(FrameTrouble, tr("Troubleshooting Recording")));
    layout->addWidget(makeLabel(FrameTrouble, tr("Problem:  After recording a narration and clicking on the \"Play\" "
                                                 "button, nothing seems to be recorded.")));
    layout->addWidget(makeLabel(FrameTrouble, tr("A computer microphone plugs into the computer either with a USB "
                                                 "connector or with an 1/8 inch connector.   Check the connector on "
                                                 "your microphone and see the explanations below.")));
    // Two columns, one per kind of connector. Each column has a heading, a picture and an
    // instruction.
    auto* connectors = new QGridLayout;
    connectors->setHorizontalSpacing(24);
    const QString usb = tr("USB Connector");
    const QString jack = tr("1/8 inch connector");
    connectors->addWidget(makeHeading(FrameTrouble, usb), 0, 0);
    connectors->addWidget(makeHeading(FrameTrouble, jack), 0, 1);
    ImageMicUsb = makePictureBox(FrameTrouble, "ImageMicUsb", kMicPictureSize, usb);
    ImageMicJack = makePictureBox(FrameTrouble, "ImageMicJack", kMicPictureSize, jack);
    // The result of loading the picture is not used.
    static_cast<void>(showPicture(ImageMicUsb, inAppFolder(QStringLiteral("aobj_mic_usb.jpg"))));
    static_cast<void>(showPicture(ImageMicJack, inAppFolder(QStringLiteral("aobj_mic_jack.jpg"))));
    connectors->addWidget(ImageMicUsb, 1, 0);
    connectors->addWidget(ImageMicJack, 1, 1);
    // The instructions are aligned to the top so the two columns start level even when their texts
    // differ in length.
    connectors->addWidget(makeLabel(FrameTrouble, tr("Plug it into any USB socket of the computer. It is then "
                                                     "listed by its own name among the sound input devices; choose "
                                                     "it there.")),
                          2, 0, Qt::AlignTop);
    connectors->addWidget(makeLabel(FrameTrouble, tr("Plug it into the microphone socket, usually pink or marked "
                                                     "with a small microphone, not into the headphone socket.")),
                          2, 1, Qt::AlignTop);
    layout->addLayout(connectors);
    layout->addWidget(makeLabel(FrameTrouble, tr("These microphones have an On/Off button at the base.  Make sure that "
                                                 "the button is turned on.")));
    layout->addWidget(makeLabel(FrameTrouble, tr("The level of the microphone is set in the computer's sound "
                                                 "settings. Click the button below, choose the microphone among the "
                                                 "input devices, make sure it is not muted and raise its level while "
                                                 "you speak: the bar beside the recorder moves when the microphone is "
                                                 "heard.")));
    // Runs CmdShowWindowsVolume_Click, which looks for a sound-settings program.
    CmdShowWindowsVolume =
        makeButton(FrameTrouble, "CmdShowWindowsVolume", tr("Show Microphone Balance Windows Screen"));
    CmdtroubleClose = makeButton(FrameTrouble, "CmdtroubleClose", tr("Close"));
    // The stretch keeps both buttons on the left.
    addButtonRow(layout, {CmdShowWindowsVolume, CmdtroubleClose})->addStretch(1);
    // The width limit caps the sizeHint that placeOverlay centres.
    FrameTrouble->setMaximumWidth(760);
    // It is hidden until showOverlay raises it. Unlike the prompt and print frames, it is not
    // passed to addFrame.
    FrameTrouble->hide();
}

void FormMaint::buildPromptFrame() {
    FrameOverlayRecord2 = makeFrame(this, "FrameOverlayRecord2");
    QVBoxLayout* layout = makeFrameLayout(FrameOverlayRecord2);
    layout->setSpacing(6);
    layout->addWidget(makeHeading(FrameOverlayRecord2,
                                  tr("Overlay the Current Audio Narrations with your Own (Requires a Microphone)")));
    auto* body = new QHBoxLayout;
    body->setSpacing(16);

    // The prompts in two columns; each option's caption wraps beside its button.
    auto* options = new QGridLayout;
    options->setHorizontalSpacing(12);
    options->setVerticalSpacing(2);
    // Rounds half of kPromptCount up. With 9 prompts, kRows is 5: indices 0 to 4 fill column 0 and
    // indices 5 to 8 fill column 1.
    constexpr int kRows = (kPromptCount + 1) / 2;
    QFont small = font();
    small.setPixelSize(13);
    // The wording of the prompts depends on the edition.
    const auto prompts = promptTable(Edition);
    for (int i = 0; i < kPromptCount; ++i) {
        auto* option = new QRadioButton(FrameOverlayRecord2);
        // Every option has the same object name, so the index property is what tells them apart.
        option->setObjectName(QStringLiteral("OptOverlay"));
        option->setProperty("index", i);
        // Each caption is translated in kPromptContext.
        const QString wording = QCoreApplication::translate(kPromptContext, prompts[static_cast<size_t>(i)].caption);
        // The radio button has no text of its own, so screen readers get the wording through its
        // accessible name.
        option->setAccessibleName(wording);
        auto* caption = new OptionCaption(wording, option, FrameOverlayRecord2);
        caption->setFont(small);
        // The fixed width makes long wording wrap instead of widening the column.
        caption->setFixedWidth(270);
        auto* row = new QHBoxLayout;
        row->setSpacing(4);
        row->addWidget(option, 0, Qt::AlignTop);
        row->addWidget(caption, 1);
        // Placed by column (row i%kRows, column i/kRows), so reading down the first column comes
        // before the second.
        options->addLayout(row, i % kRows, i / kRows);
        // setUpMediaControls connects these stored buttons by index.
        OptOverlay[static_cast<size_t>(i)] = option;
        // Filled again, by the edition, each time the screen opens.
        OptOverlayCaption[static_cast<size_t>(i)] = caption;
    }
    body->addLayout(options);

    auto* right = new QVBoxLayout;
    right->setSpacing(6);
    right->addWidget(makeHeading(FrameOverlayRecord2, tr("When and how the clicked narration is used:")));
    // Starts empty and is given room for several lines of explanation.
    LabExplainOverlay2 = makeLabel(FrameOverlayRecord2, QString(), "LabExplainOverlay2");
    LabExplainOverlay2->setMinimumHeight(110);
    LabExplainOverlay2->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    right->addWidget(LabExplainOverlay2);
    right->addWidget(makeLabel(FrameOverlayRecord2,
                               tr("The maximum recording time is 15 seconds. Click on the phrase, click \"Start "
                                  "Recording\", speak clearly into the microphone and click \"Stop Recording\".")));
    // Without a name for a play control, none is made. cmdOverlayPlay2 below plays instead.
    const RecorderControls controls = addRecorderControls(right, FrameOverlayRecord2, "PicOverlayRecord2",
                                                          "PicOverlayStopRecord2", nullptr, "MeterOverlay2");
    PicOverlayRecord2 = controls.start;
    PicOverlayStopRecord2 = controls.stop;
    MeterOverlay2 = controls.meter;
    // Play and Revert sit on one row, and Troubleshooting sits on its own row below them.
    cmdOverlayPlay2 = makeButton(FrameOverlayRecord2, "cmdOverlayPlay2", tr("Play"));
    cmdOverlayRevert2 = makeButton(FrameOverlayRecord2, "cmdOverlayRevert2", tr("Revert to the Original Recording"));
    CmdTrouble2 = makeButton(FrameOverlayRecord2, "CmdTrouble2", tr("Troubleshooting"));
    addButtonRow(right, {cmdOverlayPlay2, cmdOverlayRevert2})->addStretch(1);
    addButtonRow(right, {CmdTrouble2})->addStretch(1);
    right->addSpacing(8);
    TextReview = makeTextBox(FrameOverlayRecord2, "TextReview");
    // Within its column: a text box's usual width ran past the right edge of a 1024-pixel screen.
    TextReview->setMinimumWidth(0);
    // Here the caption says the word is shown at the top of the screen during the review.
    addCaptioned(right, FrameOverlayRecord2,
                 tr("This word is shown at the top of the screen during the review. You may replace it here:"),
                 TextReview);
    right->addStretch(1);
    // Finished sits at the bottom, below the stretch.
    CmdOverlayBack2 = makeButton(FrameOverlayRecord2, "CmdOverlayBack2", tr("Finished"));
    addButtonRow(right, {CmdOverlayBack2})->addStretch(1);
    // The fixed 360-pixel column holds the recorder and the review word, and the zero margins line
    // it up with the options.
    auto* rightColumn = new QWidget(FrameOverlayRecord2);
    rightColumn->setLayout(right);
    rightColumn->setFixedWidth(360);
    right->setContentsMargins(0, 0, 0, 0);
    body->addWidget(rightColumn);
    layout->addLayout(body);
    // Unlike the troubleshooting panel, this screen is handed to addFrame.
    addFrame(FrameOverlayRecord2);
}

void FormMaint::buildVideoChooser() {
    // The box and thicker line match the troubleshooting panel.
    FrameTaskVideo = makeFrame(this, "FrameTaskVideo");
    FrameTaskVideo->setFrameShape(QFrame::Box);
    FrameTaskVideo->setLineWidth(2);
    QVBoxLayout* layout = makeFrameLayout(FrameTaskVideo);
    layout->addWidget(makeHeading(FrameTaskVideo, tr("Choose a Video Clip for the Task")));
    layout->addWidget(makeLabel(FrameTaskVideo, tr("Click on the video file to preview it.")));
    auto* body = new QHBoxLayout;
    body->setSpacing(16);
    // The browser lists only files whose endings are in videoEndings. Dir3 and File3 are its
    // folder and file views, kept for the handlers.
    VideoBrowser = new FileBrowser(FrameTaskVideo, QStringLiteral("Dir3"), tr("Folders"), QStringLiteral("File3"),
                                   tr("Video clips in the folder"), videoEndings());
    VideoBrowser->setObjectName(QStringLiteral("VideoBrowser"));
    VideoBrowser->setMinimumSize(500, 380);
    Dir3 = VideoBrowser->folders();
    File3 = VideoBrowser->files();
    body->addWidget(VideoBrowser, 1);

    FrameVideo = new QFrame(FrameTaskVideo);
    FrameVideo->setObjectName(QStringLiteral("FrameVideo"));
    auto* preview = new QVBoxLayout(FrameVideo);
    preview->setContentsMargins(0, 0, 0, 0);
    preview->addWidget(makeLabel(FrameVideo, tr("Video Clip Preview")));
    // The preview surface is a fixed 320×240 area with a black background.
    VideoScreen = new QWidget(FrameVideo);
    VideoScreen->setObjectName(QStringLiteral("VideoScreen"));
    VideoScreen->setFixedSize(kVideoScreenSize);
    VideoScreen->setAutoFillBackground(true);
    QPalette black = VideoScreen->palette();
    black.setColor(QPalette::Window, Qt::black);
    VideoScreen->setPalette(black);
    VideoScreen->setAccessibleName(tr("Video Clip Preview"));
    preview->addWidget(VideoScreen);
    preview->addStretch(1);
    // Hidden while no clip is previewed, without the chooser changing its size.
    QSizePolicy keep = FrameVideo->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    FrameVideo->setSizePolicy(keep);
    FrameVideo->hide();
    body->addWidget(FrameVideo, 0, Qt::AlignTop);
    layout->addLayout(body);

    // Use and Cancel close the chooser.
    CmdUseVideo = makeButton(FrameTaskVideo, "CmdUseVideo", tr("Use this video clip"));
    CmdCancelVideo = makeButton(FrameTaskVideo, "CmdCancelVideo", tr("Cancel"));
    addButtonRow(layout, {CmdUseVideo, CmdCancelVideo})->addStretch(1);
    // It starts hidden and is not passed to addFrame.
    FrameTaskVideo->hide();
}

void FormMaint::buildPrintFrame() {
    FramePrintPic = makeFrame(this, "FramePrintPic");
    QVBoxLayout* layout = makeFrameLayout(FramePrintPic);
    layout->addWidget(makeHeading(FramePrintPic, tr("Print Task Pictures")));
    // One page per picture: Print This Picture prints the shown picture, and Next Picture skips
    // it.
    layout->addWidget(makeLabel(FramePrintPic, tr("Each picture is printed on a page of its own. Click \"Print This "
                                                  "Picture\" to print the picture shown, or \"Next Picture\" to "
                                                  "skip it.")));
    const QString caption = tr("Picture to print");
    // The preview box has a fixed size and uses the caption for screen readers.
    ImgPrintPreview = makePictureBox(FramePrintPic, "ImgPrintPreview", kPrintPreviewSize, caption);
    layout->addWidget(ImgPrintPreview, 0, Qt::AlignHCenter);
    CmdPrintThisPic = makeButton(FramePrintPic, "CmdPrintThisPic", tr("Print This Picture"));
    CmdPrintNextPic = makeButton(FramePrintPic, "CmdPrintNextPic", tr("Next Picture"));
    CmdPrintCancel = makeButton(FramePrintPic, "CmdPrintCancel", tr("Cancel"));
    // Cancel is also reached by the Escape shortcut made in setUpMediaControls.
    addButtonRow(layout, {CmdPrintThisPic, CmdPrintNextPic, CmdPrintCancel});
    // The width limit keeps the preview frame narrow.
    FramePrintPic->setMaximumWidth(560);
    addFrame(FramePrintPic);
}
