/*
 * Turns the rows of a frequency run into a picture and places pictures in a document. One function
 * fills a bar set and a pie series from the same table, keeps the one asked for and grabs an
 * unshown chart view as an image. The other stores an image in the document under a name, then
 * inserts a format that refers to that name.
 */
#include "language/frequencychart.h"

#include <QCoreApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDebug>
#include <QPieSeries>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextImageFormat>
#include <QUrl>

using namespace QtCharts;

QImage renderFrequencyChart(const FrequencyTable &table, bool barChart, int width)
{
    qDebug() << "QImage renderFrequencyChart(const FrequencyTable &table, bool barChart, int width)"
             << table.rows.size() << barChart << width;
    auto *chart = new QChart;
    auto *set = new QBarSet(QCoreApplication::translate("FrequencyChart", "字频: %"));
    QStringList categories;
    auto *pie = new QPieSeries;
    // Both kinds are filled in one pass; bars use the row's label, slices its line.
    for (const FrequencyRow &row : table.rows) {
        set->append(row.value);
        categories.append(row.label);
        pie->append(row.line, row.value);
    }
    pie->setLabelsVisible(true);

    if (barChart) {
        // A series never added to the chart has no owner, so the unused one is deleted here.
        delete pie;
        auto *bars = new QBarSeries;
        bars->append(set);
        chart->addSeries(bars);
        chart->setTitle(table.title);
        chart->createDefaultAxes();
        auto *axis = new QBarCategoryAxis;
        axis->append(categories);
        // createDefaultAxes() numbers the bars; that axis makes way for the row labels.
        // removeAxis() hands ownership back, hence the delete.
        for (QAbstractAxis *old : chart->axes(Qt::Horizontal, bars)) {
            chart->removeAxis(old);
            delete old;
        }
        chart->addAxis(axis, Qt::AlignBottom);
        bars->attachAxis(axis);
    } else {
        delete set;
        chart->addSeries(pie);
        chart->setTitle(table.title);
    }

    // The view owns the chart; it is drawn without ever being shown.
    QChartView view(chart);
    view.setGeometry(0, 0, width, width);
    view.setRenderHint(QPainter::TextAntialiasing);
    return view.grab().toImage();
}

void insertPicture(QTextEdit *editor, const QString &name, const QImage &image)
{
    qDebug() << "void insertPicture(QTextEdit *editor, const QString &name, const QImage &image)" << name;
    // Stored first, so that the name in the format resolves to this image without a file.
    editor->document()->addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat format;
    format.setName(name);
    format.setWidth(image.width());
    format.setHeight(image.height());
    editor->textCursor().insertImage(format);
}
