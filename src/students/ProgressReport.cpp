/*
 * Paints a student's progress report onto a PageDocument in twips: a heading with the date range
 * and mastery rule, a summary table with one row per task, then one block per task with its chart
 * and a table of its steps. One y position is shared by all the paint callbacks. The summary is
 * painted in a single call, then each task block in a call of its own, with a new page started
 * first when the block would not fit. drawRow lays out table rows in columns given as fractions of
 * the page width, and drawChart renders each chart through a temporary graphics scene. fileNameOf
 * makes a text usable as a file name.
 */
#include "students/ProgressReport.h"

#include "library/PrintedSheets.h"
#include "platform/PageDocument.h"
#include "students/ProgressChart.h"

#include <QChart>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QLocale>
#include <QPainter>

#include <array>

namespace {

// One table row, 300 twips, about a fifth of an inch.
constexpr double kRow = 300.0;
constexpr double kChartHeight = 3800.0;

// A missing percentage shows as a dash.
QString percentText(std::optional<int> value) { return value ? QString::number(*value) + u'%' : QStringLiteral("–"); }

QString dayText(const QDate& day) { return QLocale().toString(day, QLocale::ShortFormat); }

// Draws a table row: texts in columns of the given widths (fractions of width), the first left,
// the others centred.
void drawRow(QPainter& p, double y, double width, const std::vector<double>& columns, const QStringList& texts,
             bool bold) {
    p.setFont(twipsFont(9, bold));
    double x = 0;
    // Stops at the shorter of columns and texts. Each cell is inset 60 twips on both sides, and
    // its text is cut with an ellipsis to fit: a 0.3 column on a width of 12000 is 3600 wide and
    // leaves 3480 for the text.
    for (std::size_t c = 0; c < columns.size() && static_cast<qsizetype>(c) < texts.size(); ++c) {
        const double w = columns[c] * width;
        const QRectF cell(x + 60, y, w - 120, kRow);
        const QString text = p.fontMetrics().elidedText(texts[static_cast<qsizetype>(c)], Qt::ElideRight,
                                                        static_cast<int>(cell.width()));
        p.drawText(cell, (c == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter, text);
        x += w;
    }
    QPen pen(QColor(150, 150, 150));
    pen.setWidthF(8);
    p.setPen(pen);
    // A grey rule under the row; the pen is set back to black so the next text is not drawn grey.
    p.drawLine(QPointF(0, y + kRow), QPointF(width, y + kRow));
    p.setPen(Qt::black);
}

void drawChart(QPainter& p, const TaskProgress& task, const QRectF& target) {
    QGraphicsScene scene;
    QChart* chart = makeProgressChart(task);
    scene.addItem(chart);  // the scene owns it
    // The chart is laid out 800 units wide with the target's proportions and then scaled into the
    // target, so its fonts keep the same size against the chart whatever the page width; a target
    // of 12000 by 3800 gives a source of 800 by about 253. The scene is destroyed at the end of
    // the function, and the chart with it.
    const QRectF source(0, 0, 800, 800 * target.height() / target.width());
    chart->setGeometry(source);
    scene.setSceneRect(source);
    scene.render(&p, target, source);
}

double taskBlockHeight(const TaskProgress& task) {
    // Matches what a block advances: 450 for the title, plus the chart, plus 100 and 300, plus a
    // header and one row per step when there are steps. Five steps give 450 + 3800 + 1800 + 400 =
    // 6450.
    const double steps = task.stepStats.empty() ? 0 : static_cast<double>(task.stepStats.size() + 1) * kRow;
    return 450 + kChartHeight + steps + 400;
}

}  // namespace

QString fileNameOf(const QString& text) {
    // Trims, turns each character not allowed in file names and each control character into "-",
    // and strips leading dots. " a/b:c " gives "a-b-c", "..x" gives "x", and a text with nothing
    // left gives "-".
    QString name = text.trimmed();
    for (QChar& c : name) {
        if (QStringLiteral("/\\:*?\"<>|").contains(c) || c.unicode() < 32) c = u'-';
    }
    while (name.startsWith(u'.')) name.remove(0, 1);
    return name.isEmpty() ? QStringLiteral("-") : name;
}

void drawProgressReport(PageDocument& document, const QString& student, const StudentProgress& progress,
                        const MasteryCriterion& criterion, const DateRange& range) {
    const QSizeF page = document.pageSizeTwips();
    const double width = page.width();
    double y = 0;
    // y is captured by reference, so the table's end carries over to the task blocks below.
    document.paint([&](QPainter& p) {
        p.setPen(Qt::black);
        p.setFont(twipsFont(18, true));
        p.drawText(QRectF(0, 0, width, 500), Qt::AlignLeft | Qt::AlignVCenter,
                   QCoreApplication::translate("ProgressReport", "Progress of %1").arg(student));
        p.setFont(twipsFont(11));
        const QString days = range.from.isValid() && range.to.isValid()
                                 ? QCoreApplication::translate("ProgressReport", "From %1 to %2")
                                       .arg(dayText(range.from), dayText(range.to))
                                 : QCoreApplication::translate("ProgressReport", "All sessions");
        p.drawText(QRectF(0, 550, width, 300), Qt::AlignLeft | Qt::AlignVCenter, days);
        p.drawText(QRectF(0, 850, width, 300), Qt::AlignLeft | Qt::AlignVCenter,
                   QCoreApplication::translate("ProgressReport",
                                               "Mastered: %1% of the steps done independently in %2 sessions in a row")
                       .arg(criterion.percent)
                       .arg(criterion.sessions));
        // The table starts below the three heading lines, which end at 1150.
        y = 1350;
        const std::vector<double> columns{0.3, 0.1, 0.17, 0.17, 0.26};
        drawRow(p, y, width, columns,
                {QCoreApplication::translate("ProgressReport", "Task"),
                 QCoreApplication::translate("ProgressReport", "Sessions"),
                 QCoreApplication::translate("ProgressReport", "Correct (last)"),
                 QCoreApplication::translate("ProgressReport", "Independent (last)"),
                 QCoreApplication::translate("ProgressReport", "Mastery")},
                true);
        y += kRow;
        if (progress.tasks.empty()) {
            p.setFont(twipsFont(10));
            p.drawText(QRectF(0, y + 100, width, kRow), Qt::AlignLeft | Qt::AlignVCenter,
                       QCoreApplication::translate("ProgressReport", "No task was recorded in these days."));
            y += kRow + 100;
        }
        for (const TaskProgress& task : progress.tasks) {
            // Rows that would pass the page bottom are left out of the table, but every task still
            // gets its block below.
            if (y + kRow > page.height()) break;  // a page holds some 40 tasks; the sections follow for all
            // The table row shows the figures of the latest session, the last in the list.
            const Session& last = task.sessions.back();
            drawRow(p, y, width, columns,
                    {task.title, QString::number(task.sessions.size()), percentText(last.percentCorrect()),
                     percentText(last.percentIndependent()), masteryText(task.mastery, criterion)},
                    false);
            y += kRow;
        }
    });
    // A 500-twip gap between the table and the first task block.
    y += 500;
    for (const TaskProgress& task : progress.tasks) {
        // A block that does not fit is moved to a new page; a block taller than a page is still
        // drawn from the top of one.
        if (y + taskBlockHeight(task) > page.height()) {
            document.newPage();
            y = 0;
        }
        document.paint([&](QPainter& p) {
            p.setPen(Qt::black);
            p.setFont(twipsFont(13, true));
            p.drawText(QRectF(0, y, width, 400), Qt::AlignLeft | Qt::AlignVCenter,
                       task.title + QStringLiteral(" — ") + masteryText(task.mastery, criterion));
            y += 450;
            drawChart(p, task, QRectF(0, y, width, kChartHeight));
            y += kChartHeight + 100;
            if (!task.stepStats.empty()) {
                const std::vector<double> columns{0.14, 0.14, 0.18, 0.16, 0.38};
                drawRow(p, y, width, columns,
                        {QCoreApplication::translate("ProgressReport", "Step"),
                         QCoreApplication::translate("ProgressReport", "Placed"),
                         QCoreApplication::translate("ProgressReport", "Placed wrong"),
                         QCoreApplication::translate("ProgressReport", "Wrong (%)"),
                         QCoreApplication::translate("ProgressReport", "Prompts")},
                        true);
                y += kRow;
                for (const StepStats& stats : task.stepStats) {
                    drawRow(p, y, width, columns,
                            {QString::number(stats.step), QString::number(stats.placements),
                             QString::number(stats.wrong), percentText(stats.percentWrong()), promptsText(stats)},
                            false);
                    y += kRow;
                }
            }
            // Space between this block and the next.
            y += 300;
        });
    }
}
