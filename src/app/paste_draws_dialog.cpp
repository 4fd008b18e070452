// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/paste_draws_dialog.h"

#include "app/window_font.h"
#include "shell/draw_dialogs.h"

#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace kolomir {

namespace {

template <typename Widget> Widget* Placed(Widget* widget, const ControlDesign& design) {
    widget->setObjectName(QString::fromUtf8(design.name));
    const Frame& frame = design.frame;
    widget->setGeometry(frame.left, frame.top, frame.width, frame.height);
    return widget;
}

QString Caption(const ControlDesign& design) {
    return QString::fromUtf8(design.caption.Text());
}

} // namespace

PasteDrawsDialog::PasteDrawsDialog(PasteDrawsModel& model, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      model_(model) {
    const PasteDrawsDialogDesign& design = kPasteDrawsDialog;
    setObjectName(QString::fromUtf8(design.name));
    setWindowTitle(QString::fromUtf8(design.caption.Text()));
    setFont(WindowFont(kMainWindow.fontPoints));
    setFixedSize(design.clientWidth, design.clientHeight);

    Label_Hint = Placed(new QLabel(Caption(design.hint), this), design.hint);
    Label_Hint->setWordWrap(true);
    Label_Hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Edit_Pasted = Placed(new QPlainTextEdit(this), design.text);
    Edit_Pasted->setPlainText(QString::fromStdString(model_.Text()));
    Edit_Pasted->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves on to the preview: a tab pasted with the lines still goes in.
    Edit_Pasted->setTabChangesFocus(true);
    connect(Edit_Pasted, &QPlainTextEdit::textChanged, this, [this] {
        model_.SetText(Edit_Pasted->toPlainText().toStdString());
        FillRows();
    });

    List_Preview = Placed(new QTreeWidget(this), design.rows);
    List_Preview->setRootIsDecorated(false);
    List_Preview->setUniformRowHeights(true);
    List_Preview->setSelectionMode(QAbstractItemView::NoSelection);
    QStringList headers;
    for (const PasteDrawsDialogDesign::Column& column : design.columns)
        headers << QString::fromUtf8(column.header.Text());
    List_Preview->setHeaderLabels(headers);
    for (int i = 0; i < int(std::size(design.columns)); ++i)
        List_Preview->setColumnWidth(i, design.columns[i].width);
    List_Preview->header()->setStretchLastSection(true);
    connect(List_Preview, &QTreeWidget::itemChanged, this, &PasteDrawsDialog::RowTicked);

    Label_Summary = Placed(new QLabel(this), design.summary);
    Label_Summary->setWordWrap(true);
    Label_Summary->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Button_Add = Placed(new QPushButton(Caption(design.add), this), design.add);
    connect(Button_Add, &QPushButton::clicked, this, [this] {
        if (model_.CanConfirm())
            accept();
    });
    Button_Cancel = Placed(new QPushButton(Caption(design.cancel), this), design.cancel);
    connect(Button_Cancel, &QPushButton::clicked, this, &QDialog::reject);

    Edit_Pasted->setFocus(Qt::OtherFocusReason);
    FillRows();
}

void PasteDrawsDialog::FillRows() {
    // Setting an item's tick reports itemChanged, which is the player's only.
    filling_ = true;
    List_Preview->clear();
    QList<QTreeWidgetItem*> items;
    for (std::size_t row = 0; row < model_.RowCount(); ++row) {
        const PasteRowCells cells = model_.Cells(row);
        auto* item = new QTreeWidgetItem(QStringList{
            QString::fromStdString(cells.line), QString::fromStdString(cells.draw),
            QString::fromStdString(cells.numbers), QString::fromStdString(cells.result)});
        item->setToolTip(3, QString::fromStdString(cells.result));
        item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        // Only a new draw gets a tick box.
        if (model_.Choosable(row))
            item->setCheckState(0, model_.Chosen(row) ? Qt::Checked : Qt::Unchecked);
        else
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        items << item;
    }
    List_Preview->addTopLevelItems(items);
    filling_ = false;
    Refresh();
}

void PasteDrawsDialog::RowTicked(QTreeWidgetItem* item, int column) {
    if (filling_ || column != 0)
        return;
    const int row = List_Preview->indexOfTopLevelItem(item);
    if (row < 0)
        return;
    model_.Choose(std::size_t(row), item->checkState(0) == Qt::Checked);
    Refresh();
}

void PasteDrawsDialog::Refresh() {
    Label_Summary->setText(QString::fromStdString(model_.Summary()));
    Button_Add->setEnabled(model_.CanConfirm());
}

} // namespace kolomir
