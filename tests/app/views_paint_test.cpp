// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt views draw what the shell says: the chart's bars where its shapes stand, in their
// colours, and the table's rows, selection and marked cells where the TableView lays them out.
#include "app/chart_widget.h"
#include "app/table_widget.h"
#include "app/window_font.h"
#include "model/model.h"
#include "platform/decimal_separator.h"
#include "report/number_stats.h"
#include "report/run_check.h"
#include "shell/numbers_view.h"
#include "text/texts.h"
#include "window_fixture.h"

#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QTabBar>
#include <QTest>

#include <cmath>
#include <memory>

using namespace kolomir;

namespace {

// Thirty draws of 1..6 but for 45 in the first and 44 in the eighth: 45 and 7..43 are long
// absent or never drawn, and the bars of 1..6 stand far above the rest.
std::shared_ptr<const NumberStats> ThirtyDraws() {
    auto model = std::make_unique<Model>();
    SetGameProfile(*model);
    for (int d = 1; d <= 30; ++d)
        model->DrawTable[d] = DrawRow{1, 2, 3, 4, 5, 6};
    model->DrawTable[1] = DrawRow{45, 2, 3, 4, 5, 6};
    model->DrawTable[8] = DrawRow{44, 1, 2, 3, 4, 5};
    model->DrawCount = 30;
    model->DrawCursor = 31;
    return std::make_shared<const NumberStats>(CountNumbers(*model));
}

QImage Grab(QWidget& widget) {
    return widget.grab().toImage();
}

// The image's pixel at a point given in the widget's own device pixels.
QColor DevicePixel(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

// Red, or the red edge of a smoothed glyph.
bool Reddish(const QColor& colour) {
    return colour.red() > 150 && colour.green() < 110 && colour.blue() < 110;
}

int RedPixels(QWidget& widget) {
    const QImage image = Grab(widget);
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            red += Reddish(image.pixelColor(x, y)) ? 1 : 0;
    return red;
}

} // namespace

class ViewsPaintTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { LoadWindowFont(); }

    void theChartsBarsStandWhereItsShapesSay() {
        NumbersView view;
        view.Present(ThirtyDraws(), ExpectedReturn{}, ".");
        ChartWidget chart(view);
        chart.resize(640, 320);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        const QImage image = Grab(chart);
        const double ratio = chart.devicePixelRatioF();
        QCOMPARE(image.width(), int(std::lround(640 * ratio)));

        int bars = 0;
        int absent = 0;
        for (const ChartShape& shape : chart.Shapes()) {
            if (shape.role != ShapeRole::Bar && shape.role != ShapeRole::BarAbsent)
                continue;
            if (shape.width < 3 || shape.height < 3)
                continue;
            (shape.role == ShapeRole::Bar ? bars : absent) += 1;
            // The bar's inside, off the expected line that crosses it.
            for (const int y : {shape.y + 1, shape.y + shape.height - 2}) {
                const QColor seen = DevicePixel(image, shape.x + shape.width / 2, y);
                if (seen == ToQColor(ChartColour(ShapeRole::Expected)))
                    continue;
                QCOMPARE(seen, ToQColor(shape.Colour()));
            }
            // Beside a bar, the gap to the next is background, or the lines across it.
            const QColor beside = DevicePixel(image, shape.x - 1, shape.y + shape.height / 2);
            QVERIFY2(beside == QColor(Qt::white) ||
                         beside == ToQColor(ChartColour(ShapeRole::Grid)) ||
                         beside == ToQColor(ChartColour(ShapeRole::Expected)),
                     qPrintable(beside.name()));
        }
        QVERIFY(bars >= 6);
        QVERIFY(absent >= 1);
    }

    void theTablesRowsSelectionAndMarksStandWhereTheViewSays() {
        TableView table;
        auto stats = ThirtyDraws();
        TableWidget widget(table);
        widget.resize(520, 360);
        table.Present(std::make_shared<const NumbersTable>(stats, "."));
        widget.Refresh();
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));

        // Sorting by draws since, descending, puts the long-absent numbers on top.
        const std::vector<TableView::HeaderCell> header = table.Header();
        const TableView::PaintCell since = header[std::size_t(NumberColumn::DrawsSince)].cell;
        QTest::mouseClick(widget.viewport(), Qt::LeftButton, {}, QPoint(since.x + 2, 3));
        QTest::mouseClick(widget.viewport(), Qt::LeftButton, {}, QPoint(since.x + 2, 3));
        QCOMPARE(table.SortColumn(), std::optional<int>(int(NumberColumn::DrawsSince)));
        QVERIFY(!table.SortAscending());

        const std::vector<TableView::PaintRow> rows = table.Rows();
        QVERIFY(rows.size() > 3);
        // Selects the second row by a click on it.
        QTest::mouseClick(widget.viewport(), Qt::LeftButton, {},
                          QPoint(4, rows[1].y + rows[1].height / 2));
        QVERIFY(table.IsSelected(1));
        widget.setFocus();

        const QImage image = Grab(*widget.viewport());
        const double ratio = widget.devicePixelRatioF();
        const auto reddish = Reddish;
        const auto at = [&](int x, int y) {
            return image.pixelColor(int((x + 0.5) * ratio), int((y + 0.5) * ratio));
        };
        // Off the focus frame at the row's edge.
        const int right = widget.viewport()->width() - 4;
        const QColor highlight = widget.palette().color(QPalette::Active, QPalette::Highlight);
        QCOMPARE(at(right, rows[1].y + rows[1].height / 2), highlight);
        QVERIFY(at(right, rows[2].y + rows[2].height / 2) != highlight);

        // The top row is long absent: its draws since are in red, inside the run's box.
        const TableView::PaintCell& marked = rows[0].cells[std::size_t(NumberColumn::DrawsSince)];
        QVERIFY(!marked.runs.empty() && marked.runs.front().marked);
        bool red = false;
        for (int y = rows[0].y; y < rows[0].y + rows[0].height && !red; ++y)
            for (int x = marked.x; x < marked.x + marked.width && !red; ++x)
                red = reddish(at(x, y));
        QVERIFY(red);
        // The number itself is not marked: no red in its cell.
        const TableView::PaintCell& number = rows[0].cells[std::size_t(NumberColumn::Number)];
        for (int y = rows[0].y; y < rows[0].y + rows[0].height; ++y)
            for (int x = number.x; x < number.x + number.width; ++x)
                QVERIFY(!reddish(at(x, y)));
    }

    // The main window shows what its shell holds once a "Show" has run: the bets with the
    // latest draw's numbers in red, and the Numbers view's pairs and summary with the bets' own
    // return.
    void theWindowShowsTheShellsViewsAfterAShow() {
        using namespace kolomir::test;
        Started window;
        window.program.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.program.form.get()));
        auto* tabs = Find<QTabBar>(window.program, "Tabs_Views");
        auto* bets = Find<TableWidget>(window.program, "Table_Bets");
        tabs->setCurrentIndex(1);
        QVERIFY(bets->isVisible());
        QCOMPARE(RedPixels(*bets->viewport()), 0);

        OpenList(window.program, window.recorder,
                 window.folder.Write(QStringLiteral("bets.txt"), kExampleBets));
        ShowReport(window.program);
        QVERIFY(RedPixels(*bets->viewport()) > 20);

        tabs->setCurrentIndex(2);
        const Model& model = *window.program.model;
        NumbersView expected;
        expected.Present(std::make_shared<const NumberStats>(CountNumbers(model)),
                         ExpectedTicketReturn(model), LocaleDecimalSeparator());
        expected.SetActual(Total(CheckBets(model)));
        QStringList summary;
        for (const std::string& line : expected.Summary())
            summary << QString::fromStdString(line);
        QCOMPARE(Find<QLabel>(window.program, "Label_Summary")->text(),
                 summary.join(QStringLiteral("\n\n")));
        const QStringList most =
            Find<QLabel>(window.program, "Label_PairsMost")->text().split(QLatin1Char('\n'));
        QCOMPARE(most.size(), 11);
        QCOMPARE(most[0], QString::fromUtf8(Tr(TextId::PairsMost)));
        QCOMPARE(most[1], QString::fromStdString(PairText(expected.MostTogether()[0])));
        // The chart fills the view's width and is drawn from shapes for its size.
        auto* chart = Find<ChartWidget>(window.program, "Chart_Numbers");
        QCOMPARE(chart->width(),
                 Find<QScrollArea>(window.program, "View_Numbers")->viewport()->width());
        QVERIFY(!chart->Shapes().empty());
    }
};

QTEST_MAIN(ViewsPaintTest)
#include "views_paint_test.moc"
