// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/paste_draws_dialog.h"

#include "app/window_font.h"
#include "shell/draw_dialogs.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTreeView>

#include <algorithm>
#include <functional>

namespace kolomir {

/// The preview's rows as Qt's views ask for them: each cell from the shell's model when it comes
/// into view, and a tick passed back to it.
class PasteRowsModel : public QAbstractTableModel {
public:
    PasteRowsModel(PasteDrawsModel& model, std::function<void()> ticked, QObject* parent)
        : QAbstractTableModel(parent), model_(model), ticked_(std::move(ticked)) {}

    /// The shell's model holds other rows: every view shows them anew.
    void Reset() {
        beginResetModel();
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(model_.RowCount());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(std::size(kPasteDrawsDialog.columns));
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
            section >= columnCount())
            return {};
        return QString::fromUtf8(kPasteDrawsDialog.columns[section].header.Text());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid())
            return {};
        const auto row = std::size_t(index.row());
        switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole: {
            if (role == Qt::ToolTipRole && index.column() != 3)
                return {};
            const PasteRowCells cells = model_.Cells(row);
            const std::string* texts[] = {&cells.line, &cells.draw, &cells.numbers, &cells.result};
            return QString::fromStdString(*texts[index.column()]);
        }
        case Qt::TextAlignmentRole:
            if (index.column() < 2)
                return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
            return {};
        case Qt::CheckStateRole:
            // Only a new draw gets a tick box.
            if (index.column() != 0 || !model_.HasTickBox(row))
                return {};
            return model_.Chosen(row) ? Qt::Checked : Qt::Unchecked;
        default:
            return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        Qt::ItemFlags flags = Qt::ItemIsEnabled;
        if (index.isValid() && index.column() == 0 && model_.Choosable(std::size_t(index.row())))
            flags |= Qt::ItemIsUserCheckable;
        return flags;
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (!index.isValid() || role != Qt::CheckStateRole || index.column() != 0)
            return false;
        const auto row = std::size_t(index.row());
        model_.Choose(row, value.value<Qt::CheckState>() == Qt::Checked);
        emit dataChanged(index, index, {Qt::CheckStateRole});
        ticked_();
        return true;
    }

private:
    PasteDrawsModel& model_;
    std::function<void()> ticked_;
};

namespace {

// The text as QPlainTextEdit::toPlainText gives it, from the document's own: line ends and
// frame marks as LF, no-break spaces as spaces; in UTF-8.
std::string PlainUtf8(QString text) {
    for (QChar& c : text) {
        switch (c.unicode()) {
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
        case 0xFDD0: // the start of a frame
        case 0xFDD1: // the end of a frame
            c = u'\n';
            break;
        case QChar::Nbsp:
            c = u' ';
            break;
        default:
            break;
        }
    }
    return text.toStdString();
}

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
    text_ = Edit_Pasted->document()->toRawText();
    Edit_Pasted->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves on to the preview: a tab pasted with the lines still goes in.
    Edit_Pasted->setTabChangesFocus(true);
    connect(Edit_Pasted->document(), &QTextDocument::contentsChange, this,
            &PasteDrawsDialog::ContentsChange);
    connect(Edit_Pasted, &QPlainTextEdit::textChanged, this, &PasteDrawsDialog::TextChanged);

    rows_ = new PasteRowsModel(
        model_, [this] { Refresh(); }, this);
    List_Preview = Placed(new QTreeView(this), design.rows);
    List_Preview->setRootIsDecorated(false);
    List_Preview->setUniformRowHeights(true);
    List_Preview->setSelectionMode(QAbstractItemView::NoSelection);
    List_Preview->setModel(rows_);
    for (int i = 0; i < int(std::size(design.columns)); ++i)
        List_Preview->setColumnWidth(i, design.columns[i].width);
    List_Preview->header()->setStretchLastSection(true);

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

    // A preview made off the window's thread comes back through the event loop, to this dialog
    // while it lives.
    model_.CallWhenReady([this] {
        QMetaObject::invokeMethod(this, &PasteDrawsDialog::PreviewReady, Qt::QueuedConnection);
    });
    Edit_Pasted->setFocus(Qt::OtherFocusReason);
    Refresh();
}

PasteDrawsDialog::~PasteDrawsDialog() {
    model_.CallWhenReady(nullptr);
}

void PasteDrawsDialog::ContentsChange(int from, int removed, int added) {
    QTextDocument* document = Edit_Pasted->document();
    // The document counts the end of its last line, which its text leaves out; a change may
    // take it in.
    const int length = document->characterCount() - 1;
    from = std::min(from, int(text_.size()));
    removed = std::min(removed, int(text_.size()) - from);
    added = std::max(0, std::min(added, length - from));
    QTextCursor cursor(document);
    cursor.setPosition(from);
    cursor.setPosition(from + added, QTextCursor::KeepAnchor);
    text_.replace(from, removed, cursor.selectedText());
    // A document cleared whole reports no removal at all: then its text is read again.
    if (text_.size() != length)
        text_ = document->toRawText();
}

void PasteDrawsDialog::TextChanged() {
    // The copy of the text is shared with the preview's thread, which makes the UTF-8 of it.
    model_.SetText(
        PastedText{std::size_t(text_.size()), [text = text_] { return PlainUtf8(text); }});
    if (model_.Current())
        rows_->Reset();
    Refresh();
}

void PasteDrawsDialog::PreviewReady() {
    if (!model_.TakePreview())
        return;
    rows_->Reset();
    Refresh();
}

void PasteDrawsDialog::Refresh() {
    Label_Summary->setText(QString::fromStdString(model_.Summary()));
    Button_Add->setEnabled(model_.CanConfirm());
}

} // namespace kolomir
