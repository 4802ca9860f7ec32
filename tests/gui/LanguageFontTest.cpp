// The language font of the dialogs and the combo filling of the language layer.

#include "lang/LanguageFont.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace
{

// The dialog holds a plain label, a label named "lblUnit" with its own 21-point size, and a
// button.
TEST(LanguageFont, ControlsTakeTheFontButLblUnitKeepsItsOwn)
{
    QDialog dialog;
    auto *label = new QLabel(QStringLiteral("a"), &dialog);
    auto *unit = new QLabel(QStringLiteral("b"), &dialog);
    unit->setObjectName(QStringLiteral("lblUnit"));
    QFont design = unit->font();
    design.setPointSize(21);
    unit->setFont(design);
    auto *button = new QPushButton(QStringLiteral("c"), &dialog);

    ApplyLanguageFont(&dialog, {QStringLiteral("DejaVu Sans"), QStringLiteral("13"), QStringLiteral("0")});
    for (QWidget *w :
         {static_cast<QWidget *>(&dialog), static_cast<QWidget *>(label), static_cast<QWidget *>(button)}) {
        EXPECT_EQ(w->font().families().value(0), QStringLiteral("DejaVu Sans"));
        EXPECT_EQ(w->font().pointSize(), 13);
    }
    // The unit label is picked out by its object name and keeps the 21 points it was given.
    EXPECT_EQ(unit->font().pointSize(), 21);

    // A size that is not a number keeps the size the control has.
    ApplyLanguageFont(&dialog, {QStringLiteral("DejaVu Sans"), QStringLiteral("x"), QString()});
    EXPECT_EQ(button->font().pointSize(), 13);
}

TEST(LanguageFont, ComboFillsFromTheCommaList)
{
    QComboBox combo;
    combo.addItem(QStringLiteral("old"));
    // "A,B," splits into "A", "B" and "": three items. A count of 3, not 4, also shows the old
    // entry was removed.
    FillComboFromList(&combo, QStringLiteral("A,B,"));
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("A"));
    EXPECT_EQ(combo.itemText(2), QString()) << "the piece after the last comma is kept";
}

} // namespace
