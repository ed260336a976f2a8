// The first-run calibration: once after installation the main window measures how long the
// delay loop takes on this computer and stores the speed in the current student's options.

#include "students/FormMain.h"

#include "app/Globvars.h"
#include "app/PictureWidgets.h"
#include "app/SpeedCalibration.h"
#include "core/TextFormat.h"
#include "library/OptionsFile.h"
#include "platform/Services.h"

#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <cstdint>

namespace {
// The moving picture and the strip it moves in, in twips. It starts 300 twips from the left and
// goes back there once it is beyond 6000.
constexpr double kPictureWidthTwips = 3000;
constexpr double kPictureHeightTwips = 2250;
constexpr double kPictureStartTwips = 300;
constexpr double kPictureTurnTwips = 6000;
// The strip is 9600 twips wide, so the picture's 3000-twip width still fits with about 600 twips
// to spare when it passes the 6000-twip turning point.
constexpr double kStripWidthTwips = kPictureTurnTwips + kPictureWidthTwips + 600;
// The strip is 2550 twips high, leaving 150 twips above and below the picture, which
// placeCalibratePicture uses to centre it vertically.
constexpr double kStripHeightTwips = kPictureHeightTwips + 300;
}  // namespace

void FormMain::buildInitSpeedFrame() {
    // Twips per pixel turns the twip sizes into pixels; at 15 twips per pixel the strip is 640 ×
    // 170 pixels and the picture 200 × 150.
    const double tx = platform::screen().twipsPerPixelX();
    const double ty = platform::screen().twipsPerPixelY();
    FrameInitSpeed = new QFrame(this);
    FrameInitSpeed->setObjectName(QStringLiteral("FrameInitSpeed"));
    FrameInitSpeed->setAutoFillBackground(true);
    FrameInitSpeed->setPalette(palette());
    FrameInitSpeed->hide();
    auto* layout = new QVBoxLayout(FrameInitSpeed);
    layout->setContentsMargins(0, 12, 0, 12);
    layout->setSpacing(12);

    const QString white = QStringLiteral("color: white;");
    auto* heading = new QLabel(tr("Calculating Initial Animation Speed.  Please wait....."), FrameInitSpeed);
    heading->setObjectName(QStringLiteral("LabCalibrating"));
    heading->setStyleSheet(white + QStringLiteral("font-size: 16pt; font-weight: bold;"));
    heading->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading);

    PicBackCalibrate = new PictureBox(FrameInitSpeed, QStringLiteral("PicBackCalibrate"));
    PicBackCalibrate->setBackground(QColor(0, 18, 191));
    PicBackCalibrate->setFixedSize(qRound(kStripWidthTwips / tx), qRound(kStripHeightTwips / ty));
    layout->addWidget(PicBackCalibrate);
    PicCalibrate = new PictureBox(PicBackCalibrate, QStringLiteral("PicCalibrate"));
    PicCalibrate->setBackground(Qt::white);
    PicCalibrate->resize(qRound(kPictureWidthTwips / tx), qRound(kPictureHeightTwips / ty));
    // The picture is placed before the frame is ever shown, so it first appears at the start
    // position.
    placeCalibratePicture(kPictureStartTwips);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(12, 0, 12, 0);
    auto* valueLabel = new QLabel(tr("Animation Speed:"), FrameInitSpeed);
    valueLabel->setStyleSheet(white);
    TextCalibSpeed = new QLineEdit(FrameInitSpeed);
    TextCalibSpeed->setObjectName(QStringLiteral("TextCalibSpeed"));
    TextCalibSpeed->setAccessibleName(tr("Animation Speed"));
    TextCalibSpeed->setReadOnly(true);
    TextCalibSpeed->setFocusPolicy(Qt::NoFocus);
    // The box is as wide as thirteen digits, enough for the whole-number speed that showValue
    // writes.
    TextCalibSpeed->setFixedWidth(TextCalibSpeed->fontMetrics().horizontalAdvance(QStringLiteral("0000000000000")));
    valueLabel->setBuddy(TextCalibSpeed);
    row->addWidget(valueLabel);
    row->addWidget(TextCalibSpeed);
    row->addStretch(1);
    layout->addLayout(row);

    auto* note = new QLabel(
        tr("The program will now calculate a default \"Animation Speed.\"  This is only performed once after "
           "installation.  This is the approximate speed at which the pictures will move from one spot to another.  "
           "This setting can be adjusted by clicking on \"Options\" from the main menu and then clicking on \"Picture "
           "Settings\".  This screen will automatically disappear when finished."),
        FrameInitSpeed);
    note->setObjectName(QStringLiteral("LabInitSpeedNote"));
    note->setWordWrap(true);
    note->setStyleSheet(white + QStringLiteral("font-size: 12pt;"));
    note->setContentsMargins(12, 0, 12, 0);
    layout->addWidget(note);
    // The frame takes the strip's width, so the layout cannot stretch or squeeze the strip the
    // picture moves in.
    FrameInitSpeed->setFixedWidth(PicBackCalibrate->width());
    FrameInitSpeed->adjustSize();
}

void FormMain::placeCalibratePicture(double leftTwips) {
    // The place is kept in twips; the picture moves on screen whenever a whole pixel is passed.
    calibrateLeftTwips_ = leftTwips;
    const double tx = platform::screen().twipsPerPixelX();
    const double ty = platform::screen().twipsPerPixelY();
    // Only x follows leftTwips; y is always (2550 − 2250) / 2 = 150 twips, 10 pixels at 15 twips
    // per pixel, and at that ratio fifteen one-twip steps move the picture one pixel.
    PicCalibrate->move(roundToInt16(leftTwips / tx), qRound((kStripHeightTwips - kPictureHeightTwips) / 2 / ty));
}

void FormMain::calibrateFirstRun() {
    tell(tr("Stepwick will now calculate an initial animation speed.") + u'\n' + tr("This is performed only once.") +
         QStringLiteral("\n\n") + tr("If you would like to customize the animation speeds for individual students, ") +
         u'\n' +
         tr("click on the 'Options' button from the main menu and then click on the 'Picture Options' button."));
    // The frame is shown after the explanation box has been dismissed, so the measurement runs
    // with the strip on screen.
    showOnly(FrameInitSpeed);
    // Without its picture the white box moves all the same.
    if (Status s = PicCalibrate->loadPicture(QDir(AppFolder).filePath(QStringLiteral("aobj_calibrate.jpg"))); !s)
        qWarning("%s", qPrintable(s.error()));
    // The kept position is reset, because an earlier run leaves calibrateLeftTwips_ wherever it
    // stopped.
    placeCalibratePicture(kPictureStartTwips);

    SpeedCalibration calibration;
    // Each move adds one twip to the kept position, not to the on-screen pixel position, so
    // fractions of a pixel add up.
    calibration.measurement.movePicture = [this] { placeCalibratePicture(calibrateLeftTwips_ + 1); };
    calibration.measurement.delay = calibrationDelay;
    calibration.showValue = [this](double value) {
        // The running value is shown truncated to a whole number, as it is later stored.
        TextCalibSpeed->setText(QString::number(static_cast<qint64>(value)));
    };
    // Once the picture has gone past 6000 twips it jumps back to 300, keeping it inside the strip
    // however long the measurement runs.
    calibration.placePicture = [this] {
        if (calibrateLeftTwips_ > kPictureTurnTwips) placeCalibratePicture(kPictureStartTwips);
    };
    // calibrateSpeed drives the callbacks above and returns the measured speed.
    const double value = calibrateSpeed(calibration);

    // The speed is truncated toward zero to fit the 32-bit AnimationSpeed field.
    StudentOptions.AnimationSpeed = static_cast<std::int32_t>(value);
    // If saving fails, the teacher is told, and the new speed stays in memory for the current
    // student.
    if (Status s = updateStudentOptions(CurrentStudent); !s) tell(s.error());
    tell(tr("Calculation Complete"));
    // The frame is hidden only after "Calculation Complete" has been acknowledged.
    FrameInitSpeed->hide();
}
