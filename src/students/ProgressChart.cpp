/*
 * Builds a line chart of a task's sessions from the series that progressSeries derives: correct
 * and independent percentages on a 0–100 axis at the left, task time on a seconds axis at the
 * right, and sessions along the bottom. The three series are added to the chart before the axes,
 * and are attached to the axes only after the axes are added to the chart. promptsText formats a
 * step's prompt counts as short letter-and-number pairs.
 */
#include "students/ProgressChart.h"

#include <QChart>
#include <QCoreApplication>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// The points are copied into a QList for replace. Visible points let a single session still show
// as a dot.
QLineSeries* lineOf(const std::vector<QPointF>& points, const QString& name, const QColor& colour) {
    auto* line = new QLineSeries;
    line->setName(name);
    QPen pen(colour);
    pen.setWidthF(2.5);
    line->setPen(pen);
    line->setPointsVisible(true);
    QList<QPointF> list;
    list.reserve(static_cast<qsizetype>(points.size()));
    for (const QPointF& p : points) list.append(p);
    line->replace(list);
    return line;
}

}  // namespace

QChart* makeProgressChart(const TaskProgress& task) {
    auto* chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setTitle(task.title);
    const ProgressSeries series = progressSeries(task);
    QLineSeries* correct = lineOf(
        series.correct, QCoreApplication::translate("ProgressChart", "Correct placements (%)"), QColor(0, 90, 200));
    QLineSeries* independent =
        lineOf(series.independent, QCoreApplication::translate("ProgressChart", "Steps done independently (%)"),
               QColor(0, 140, 60));
    QLineSeries* seconds = lineOf(series.seconds, QCoreApplication::translate("ProgressChart", "Task time (seconds)"),
                                  QColor(200, 100, 0));
    for (QLineSeries* line : {correct, independent, seconds}) chart->addSeries(line);
    auto* x = new QValueAxis;
    x->setTitleText(QCoreApplication::translate("ProgressChart", "Session"));
    x->setLabelFormat(QStringLiteral("%d"));
    const int count = static_cast<int>(task.sessions.size());
    // Two or more sessions run from 1 to the count; fewer than two give the range 0 to 2, so the
    // axis still has a width.
    x->setRange(count > 1 ? 1 : 0, count > 1 ? count : 2);
    // Whole sessions on the axis: as many ticks as sessions, up to eleven.
    x->setTickCount(count > 1 && count <= 11 ? count : (count > 11 ? 11 : 3));
    auto* percent = new QValueAxis;
    percent->setTitleText(QCoreApplication::translate("ProgressChart", "Percent"));
    percent->setRange(0, 100);
    percent->setLabelFormat(QStringLiteral("%d"));
    auto* time = new QValueAxis;
    time->setTitleText(QCoreApplication::translate("ProgressChart", "Seconds"));
    // The time axis reaches at least 10 seconds and ends 10% above the longest time, rounded up: a
    // longest time of 47 gives 52, which applyNiceNumbers may then widen.
    double longest = 10;
    for (const QPointF& p : series.seconds) longest = std::max(longest, p.y());
    time->setRange(0, std::ceil(longest * 1.1));
    time->applyNiceNumbers();
    time->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(percent, Qt::AlignLeft);
    chart->addAxis(time, Qt::AlignRight);
    for (QLineSeries* line : {correct, independent, seconds}) line->attachAxis(x);
    correct->attachAxis(percent);
    independent->attachAxis(percent);
    seconds->attachAxis(time);
    return chart;
}

// Levels are listed verbal, gesture, model, physical; a level with no prompts is left out, and the
// parts are joined with commas.
QString promptsText(const StepStats& stats) {
    QStringList parts;
    for (PromptLevel level : {PromptLevel::Verbal, PromptLevel::Gesture, PromptLevel::Model, PromptLevel::Physical}) {
        const int count = stats.prompts[static_cast<std::size_t>(level)];
        if (count > 0) parts.append(promptLetter(level) + u' ' + QString::number(count));
    }
    return parts.join(QStringLiteral(", "));
}
