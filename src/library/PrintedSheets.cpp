/*
 * Builds printable sheets from a task file. loadPrintableTask gathers each step's picture and
 * description, and drawTaskSheet and drawCutOutCards lay them out on a PageDocument whose sizes
 * are in twips (1440 to the inch, 20 to the point). Every page but the first begins with newPage,
 * and all of a page's drawing happens inside one paint callback. gridCells, fittedRect and
 * twipsFont are the shared layout helpers: equal cells of a grid, a picture scaled into a room
 * keeping its shape, and a font sized in twips. Pictures that cannot be read become messages, and
 * the load carries on.
 */
#include "library/PrintedSheets.h"

#include "library/PathHelpers.h"
#include "library/PictureFile.h"
#include "library/TaskFile.h"
#include "platform/PageDocument.h"

#include <QCoreApplication>
#include <QFont>
#include <QImageReader>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace {

// Each step starts with this image until a readable picture of its own replaces it.
const QString kMissingPicture = QStringLiteral("aobj_missing_pic.jpg");
constexpr int kCardColumns = 2;
constexpr int kCardRows = 3;
constexpr int kCardsPerPage = kCardColumns * kCardRows;
// 360 twips is a quarter of 1440.
constexpr double kGap = 360.0;  // a quarter inch between cards, room for the scissors

QImage readImage(const QString& path) {
    QImageReader reader(path);
    // The format is chosen from the bytes, not the extension. Auto-transform applies the
    // orientation stored in the image's metadata.
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    return reader.read();
}

// A null picture draws nothing, which leaves its room blank.
void drawFitted(QPainter& p, const QImage& picture, const QRectF& room) {
    if (picture.isNull()) return;
    p.drawImage(fittedRect(picture.size(), room), picture);
}

// Draws the text in the rectangle, wrapped, shrinking the font until it fits.
void drawTextIn(QPainter& p, const QRectF& room, const QString& text, double points, int flags, bool bold = false) {
    // Tries one point smaller each time. A start of 16 tries 16, 15, and so on down to 6. If
    // nothing fits, the text is drawn at 6 points even though it overflows.
    for (double size = points; size >= 6.0; size -= 1.0) {
        p.setFont(twipsFont(size, bold));
        const QRectF needed = p.boundingRect(room, flags | Qt::TextWordWrap, text);
        // The one-twip allowance in width absorbs rounding in boundingRect.
        if (needed.height() <= room.height() && needed.width() <= room.width() + 1) break;
    }
    p.drawText(room, flags | Qt::TextWordWrap, text);
}

QPen thinPen(Qt::PenStyle style = Qt::SolidLine) {
    QPen pen(Qt::black);
    // At 20 twips to the point, 10 twips is half a point.
    pen.setWidthF(10.0);  // half a point
    pen.setStyle(style);
    return pen;
}

}  // namespace

Result<PrintableTask> loadPrintableTask(const QString& taskFile) {
    const auto task = readTaskFile(taskFile, TaskReaders::editor);
    if (!task) return Error{task.error()};
    PrintableTask printable;
    printable.title = task->TaskTitle;
    const QImage missing = readImage(insertPath(kMissingPicture));
    // Steps are 1-based and index StepFileName directly.
    for (int s = 1; s <= task->StepCount; ++s) {
        PrintableStep step;
        step.picture = missing;
        const QString& file = task->StepFileName[static_cast<std::size_t>(s)];
        // A "none" step keeps the missing picture and an empty description, and adds no problem.
        if (!isNone(file)) {
            const auto picture = readPictureFile(file, PictureReaders::editor);
            if (!picture) {
                printable.problems.append(picture.error());
            } else {
                step.description = picture->StepDescription;
                const QString imagePath = insertPath(picture->StepPictureFile);
                // The description is kept even when the picture fails. In that case the missing
                // picture stays, and the failure becomes a problem naming the image path.
                const QImage image = isNone(picture->StepPictureFile) ? QImage() : readImage(imagePath);
                if (!image.isNull()) {
                    step.picture = image;
                } else if (!isNone(picture->StepPictureFile)) {
                    printable.problems.append(
                        QCoreApplication::translate("PrintedSheets", "%1 cannot be shown.").arg(imagePath));
                }
            }
        }
        printable.steps.push_back(step);
    }
    return printable;
}

// Example: an area 12240 wide with 2 columns and a gap of 360 gives cells (12240 − 360) / 2 = 5940
// wide. The second column starts 6300 from the left. Zero or negative counts give no cells.
std::vector<QRectF> gridCells(const QRectF& area, int columns, int rows, double gap) {
    std::vector<QRectF> cells;
    if (columns <= 0 || rows <= 0) return cells;
    const double width = (area.width() - gap * (columns - 1)) / columns;
    const double height = (area.height() - gap * (rows - 1)) / rows;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            cells.emplace_back(area.left() + c * (width + gap), area.top() + r * (height + gap), width, height);
        }
    }
    return cells;
}

// The scale is the smaller of the two ratios. For example, 400×300 into 1000×1000 scales by 2.5 to
// 1000×750, centred 125 down. An empty picture or room returns room.
QRectF fittedRect(const QSize& picture, const QRectF& room) {
    if (picture.isEmpty() || room.isEmpty()) return room;
    const double scale = std::min(room.width() / picture.width(), room.height() / picture.height());
    const QSizeF size(picture.width() * scale, picture.height() * scale);
    return {room.center().x() - size.width() / 2, room.center().y() - size.height() / 2, size.width(), size.height()};
}

// The pixel size is points × 20, cut to an integer: 10.5 points gives 210.
QFont twipsFont(double points, bool bold) {
    QFont font;
    font.setPixelSize(static_cast<int>(points * 20.0));
    font.setBold(bold);
    return font;
}

// Each page holds rows first to last − 1. The header is redrawn on every page, and only the last
// page gets the totals row.
void drawTaskSheet(PageDocument& document, const PrintableTask& task, const QString& student, int sessions) {
    const QSizeF page = document.pageSizeTwips();
    constexpr double kHeaderHeight = 1500.0;
    constexpr double kColumnHeader = 500.0;
    constexpr double kNumberWidth = 450.0;
    constexpr double kPictureWidth = 1300.0;
    constexpr double kDescriptionWidth = 2400.0;
    const int steps = static_cast<int>(task.steps.size());
    // At most as many rows on a page as leave each a picture of half an inch.
    const double available = page.height() - kHeaderHeight - kColumnHeader;
    // Each row must leave half an inch (720 twips). With a page 15840 high, available = 15840 −
    // 1500 − 500 = 13840, which allows 19 rows. A 10-step task then fits on one page with rows of
    // min(1300, 1384) = 1300.
    const int perPage = std::max(1, std::min(steps, static_cast<int>(available / 720.0)));
    const double rowHeight = std::min(1300.0, available / perPage);
    const double sessionsLeft = kNumberWidth + kPictureWidth + kDescriptionWidth;
    // The session columns share what is left after the fixed columns. A width of 12240 with 8
    // sessions gives (12240 − 4150) / 8 = 1011.25 each. The max guards the division when sessions
    // is 0, and then no session column is drawn.
    const double sessionWidth = (page.width() - sessionsLeft) / std::max(1, sessions);
    for (int first = 0; first < steps; first += perPage) {
        if (first > 0) document.newPage();
        const int last = std::min(steps, first + perPage);
        document.paint([&](QPainter& p) {
            p.setPen(Qt::black);
            drawTextIn(p, QRectF(0, 0, page.width(), 500),
                       QCoreApplication::translate("PrintedSheets", "Task analysis: %1").arg(task.title), 16,
                       Qt::AlignLeft | Qt::AlignTop, true);
            p.setFont(twipsFont(11));
            const QString who = student.isEmpty()
                                    ? QCoreApplication::translate("PrintedSheets", "Student: ______________________")
                                    : QCoreApplication::translate("PrintedSheets", "Student: %1").arg(student);
            p.drawText(QRectF(0, 550, page.width(), 300), Qt::AlignLeft | Qt::AlignTop, who);
            drawTextIn(p, QRectF(0, 880, page.width(), 560),
                       QCoreApplication::translate(
                           "PrintedSheets",
                           "Score each step: I independent, V verbal prompt, G gesture, M model, P physical help, "
                           "- not done. Independent steps in percent at the bottom."),
                       10, Qt::AlignLeft | Qt::AlignTop);
            p.setPen(thinPen());
            const double top = kHeaderHeight;
            // Column titles.
            p.setFont(twipsFont(9, true));
            p.drawText(QRectF(0, top, kNumberWidth, kColumnHeader), Qt::AlignCenter,
                       QCoreApplication::translate("PrintedSheets", "Step"));
            p.drawText(QRectF(kNumberWidth, top, kPictureWidth + kDescriptionWidth, kColumnHeader), Qt::AlignCenter,
                       QCoreApplication::translate("PrintedSheets", "Picture and description"));
            p.setFont(twipsFont(8));
            for (int s = 0; s < sessions; ++s) {
                const QRectF head(sessionsLeft + s * sessionWidth, top, sessionWidth, kColumnHeader);
                p.drawText(head.adjusted(40, 20, -40, -20), Qt::AlignLeft | Qt::AlignTop,
                           QCoreApplication::translate("PrintedSheets", "Date"));
            }
            const double tableBottom = top + kColumnHeader + (last - first) * rowHeight;
            for (int i = first; i < last; ++i) {
                const double y = top + kColumnHeader + (i - first) * rowHeight;
                const PrintableStep& step = task.steps[static_cast<std::size_t>(i)];
                p.setFont(twipsFont(14, true));
                p.drawText(QRectF(0, y, kNumberWidth, rowHeight), Qt::AlignCenter, QString::number(i + 1));
                drawFitted(p, step.picture, QRectF(kNumberWidth + 60, y + 60, kPictureWidth - 120, rowHeight - 120));
                drawTextIn(p,
                           QRectF(kNumberWidth + kPictureWidth + 60, y + 40, kDescriptionWidth - 120, rowHeight - 80),
                           step.description, 10, Qt::AlignLeft | Qt::AlignVCenter);
                // Each row draws only its top edge. The last row's bottom is the totals line or
                // the outer frame.
                p.drawLine(QPointF(0, y), QPointF(page.width(), y));
            }
            double bottom = tableBottom;
            // Only the page holding the final step gets the totals row, which adds 450 to the
            // frame's height.
            if (last == steps) {
                // The total of each session.
                p.drawLine(QPointF(0, bottom), QPointF(page.width(), bottom));
                p.setFont(twipsFont(9, true));
                p.drawText(QRectF(60, bottom, sessionsLeft - 120, 450), Qt::AlignRight | Qt::AlignVCenter,
                           QCoreApplication::translate("PrintedSheets", "Independent: ___ of %1 = ___%").arg(steps));
                bottom += 450;
            }
            p.drawRect(QRectF(0, top, page.width(), bottom - top));
            p.drawLine(QPointF(0, top + kColumnHeader), QPointF(page.width(), top + kColumnHeader));
            // One divider follows the step numbers and one precedes the first session. Picture and
            // description share a single cell, with no line between them.
            for (double x : {kNumberWidth, sessionsLeft}) p.drawLine(QPointF(x, top), QPointF(x, bottom));
            for (int s = 1; s < sessions; ++s) {
                const double x = sessionsLeft + s * sessionWidth;
                p.drawLine(QPointF(x, top), QPointF(x, bottom));
            }
        });
    }
}

// Card pages and strip pages each take ceil(steps / 6). For example, 7 steps give 2 + 2 = 4 pages,
// and 0 steps give none.
int cutOutCardPages(int steps) {
    const int pagesOf = (steps + kCardsPerPage - 1) / kCardsPerPage;
    return 2 * pagesOf;
}

void drawCutOutCards(PageDocument& document, const PrintableTask& task) {
    const QSizeF page = document.pageSizeTwips();
    constexpr double kTitle = 500.0;
    // The grid fills the page below the 500-twip title band.
    const QRectF area(0, kTitle, page.width(), page.height() - kTitle);
    const std::vector<QRectF> cells = gridCells(area, kCardColumns, kCardRows, kGap);
    const int steps = static_cast<int>(task.steps.size());
    bool firstPage = true;
    // Shared by both loops, so newPage comes only between pages, including between the last card
    // page and the first strip page.
    const auto startPage = [&] {
        if (!firstPage) document.newPage();
        firstPage = false;
    };
    // The cards, in step order: they are shuffled by hand once cut.
    for (int first = 0; first < steps; first += kCardsPerPage) {
        startPage();
        document.paint([&](QPainter& p) {
            p.setPen(Qt::black);
            drawTextIn(p, QRectF(0, 0, page.width(), kTitle - 100),
                       QCoreApplication::translate("PrintedSheets", "Cards: %1").arg(task.title), 12,
                       Qt::AlignLeft | Qt::AlignTop, true);
            for (int i = first; i < std::min(steps, first + kCardsPerPage); ++i) {
                // i − first runs from 0 to 5, inside the six cells.
                const QRectF card = cells[static_cast<std::size_t>(i - first)];
                const PrintableStep& step = task.steps[static_cast<std::size_t>(i)];
                p.setPen(thinPen(Qt::DashLine));
                p.drawRect(card);
                p.setPen(Qt::black);
                // A 700-twip caption band sits at the bottom of each card. The picture gets the
                // rest, inset 150 on each side.
                const double caption = 700.0;
                drawFitted(p, step.picture, card.adjusted(150, 150, -150, -150 - caption));
                drawTextIn(p, QRectF(card.left() + 150, card.bottom() - caption - 100, card.width() - 300, caption),
                           step.description, 12, Qt::AlignHCenter | Qt::AlignVCenter);
            }
        });
    }
    // The strip: a numbered box of a card's size for each step, in order.
    for (int first = 0; first < steps; first += kCardsPerPage) {
        startPage();
        document.paint([&](QPainter& p) {
            p.setPen(Qt::black);
            drawTextIn(p, QRectF(0, 0, page.width(), kTitle - 100),
                       QCoreApplication::translate("PrintedSheets", "Put the cards in order: %1").arg(task.title), 12,
                       Qt::AlignLeft | Qt::AlignTop, true);
            for (int i = first; i < std::min(steps, first + kCardsPerPage); ++i) {
                const QRectF box = cells[static_cast<std::size_t>(i - first)];
                QPen pen(Qt::black);
                // 30 twips gives a 1.5-point frame, heavier than the dashed cut lines.
                pen.setWidthF(30.0);
                p.setPen(pen);
                p.drawRect(box);
                p.setPen(QColor(90, 90, 90));
                p.setFont(twipsFont(48, true));
                p.drawText(box, Qt::AlignCenter, QString::number(i + 1));
            }
        });
    }
}
