/*
 * Builds and drives the widgets of one parameter row on a line container. The line holds an
 * optional write-flag check box (or a spacer of the same width), a fixed-width label and one
 * control chosen by the row's kind. Show copies a ParamRow into the widgets, and Collect copies
 * them back, marking the row edited only when its shown value changed. ApplyTexts sets the caption
 * from the language file, while setShown and setTop let the row layout hide and place the whole
 * line.
 */
#include "params/ParamRowWidgets.h"

#include "lang/LangFile.h"
#include "params/DynamicRows.h"
#include "params/EditKeyFilter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

namespace
{

constexpr int FlagWidth = 18;
constexpr int LabelWidth = 170;
constexpr int ControlWidth = 200;

QLineEdit *newBox(QWidget *parent, const QString &name, int width)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setFixedWidth(width);
    return box;
}

} // namespace

ParamRowWidgets::ParamRowWidgets(const ParamRow &row, QWidget *lineWidget)
    : line(lineWidget), control(row.control)
{
    auto *layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    line->setObjectName(QStringLiteral("row_") + row.control);
    if (!row.flagName.isEmpty()) {
        flag = new QCheckBox(line);
        flag->setObjectName(row.flagName);
        flag->setFixedWidth(FlagWidth);
        layout->addWidget(flag);
    } else {
        // The spacer is the flag's width plus the layout spacing of 4, so labels of rows without a
        // flag line up with rows that have one.
        layout->addSpacing(FlagWidth + 4);
    }
    label = new QLabel(line);
    label->setObjectName(row.labelName);
    label->setFixedWidth(LabelWidth); // widened to the tab's longest caption once texts are in
    layout->addWidget(label);

    switch (row.kind) {
    case RowKind::Combo:
        combo = new QComboBox(line);
        combo->setObjectName(row.control);
        combo->setFixedWidth(ControlWidth);
        layout->addWidget(combo);
        break;
    case RowKind::Edit:
        edit = newBox(line, row.control, ControlWidth);
        // User-code rows get a hex-only validator and a rewrite of the text through
        // DynamicCodeOnLeave when editing ends. Every other edit gets GuardEdit's key filter, kept
        // in keyFilter.
        if (row.control.startsWith(QLatin1String("DynamicPara_"))) {
            // User codes take hexadecimal digits and are shown upper-cased when left.
            edit->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9A-Fa-f]*")), edit));
            QLineEdit *e = edit;
            QObject::connect(edit, &QLineEdit::editingFinished, edit,
                             [e] { e->setText(DynamicCodeOnLeave(e->text())); });
        } else {
            keyFilter = GuardEdit(edit, row.control);
        }
        layout->addWidget(edit);
        break;
    case RowKind::Address:
    case RowKind::Mac: {
        // Address rows get four 44-pixel boxes and MAC rows six 30-pixel boxes, each named after
        // the control plus its index from 1. Only the address boxes are given a key guard.
        const int count = row.kind == RowKind::Address ? 4 : 6;
        for (int i = 1; i <= count; ++i) {
            QLineEdit *box =
                newBox(line, row.control + QString::number(i), row.kind == RowKind::Address ? 44 : 30);
            if (row.kind == RowKind::Address)
                GuardEdit(box, box->objectName());
            boxes.append(box);
            layout->addWidget(box);
        }
        break;
    }
    }
    // The stretch keeps the widgets packed to the left. The fixed height gives every line the same
    // size for the row layout to place with setTop.
    layout->addStretch(1);
    line->setFixedHeight(24);
}

void ParamRowWidgets::Show(const ParamRow &row, const TTyp_RwFlag *rowFlag)
{
    if (flag && rowFlag) {
        flag->setChecked(rowFlag->checked);
        flag->setVisible(rowFlag->shown);
    }
    if (combo) {
        const QSignalBlocker blocker(combo);
        // The items are rebuilt only when the count or any item text differs, so an unchanged list
        // is left as it is. The blocker keeps clear, addItems and setCurrentIndex from emitting
        // change signals while the model is shown.
        if (combo->count() != row.combo.items.size() || [&] {
                for (int i = 0; i < combo->count(); ++i)
                    if (combo->itemText(i) != row.combo.items.at(i))
                        return true;
                return false;
            }()) {
            combo->clear();
            combo->addItems(row.combo.items);
        }
        combo->setCurrentIndex(row.combo.index);
        combo->setEnabled(row.enabled);
    }
    if (edit) {
        edit->setText(row.text);
        edit->setEnabled(row.enabled);
    }
    for (int i = 0; i < boxes.size(); ++i) {
        // parts.value(i) gives an empty string when the row has fewer parts than there are boxes,
        // so the extra boxes are cleared.
        boxes.at(i)->setText(row.parts.value(i));
        boxes.at(i)->setEnabled(row.enabled);
    }
}

void ParamRowWidgets::Collect(ParamRow &row, TTyp_RwFlag *rowFlag) const
{
    if (flag && rowFlag)
        rowFlag->checked = flag->isChecked();
    // The shown value is compared before and after the copy. A field retyped to its old value
    // leaves the row unedited, and this method sets edited but never clears it.
    const QString before = row.shownValue();
    if (combo)
        row.combo.index = combo->currentIndex();
    if (edit)
        row.text = edit->text();
    // Boxes beyond the row's part count are not written back.
    for (int i = 0; i < boxes.size() && i < row.parts.size(); ++i)
        row.parts[i] = boxes.at(i)->text();
    if (row.shownValue() != before) // the user typed or chose: the row may go out unread
        row.edited = true;
}

void ParamRowWidgets::ApplyTexts(const ParamRow &row)
{
    // A user-code row's caption is the common caption, then the matching spec's name in
    // parentheses, then the colon text. A control that matches no spec keeps its previous label.
    if (row.control.startsWith(QLatin1String("DynamicPara_"))) {
        for (const DynamicRowSpec &spec : DynamicRowSpecs()) {
            if (row.control == QLatin1String(spec.id()))
                label->setText(LangText(QStringLiteral("Lang_All_00210352_13")) + QLatin1Char('(') +
                               LangText(QLatin1String(spec.nameKey)) + QLatin1Char(')') +
                               LangText(QStringLiteral("Lang_All_00010002_11")));
        }
        return;
    }
    QString caption = LangText(row.labelKey);
    if (row.labelColon)
        caption += LangText(QStringLiteral("Lang_All_00010002_11"));
    label->setText(caption);
}

void ParamRowWidgets::setShown(bool shown)
{
    line->setVisible(shown);
}

void ParamRowWidgets::setTop(int top)
{
    line->move(line->x(), top);
}
