// Storage lists and free space against a scripted printer.
#include "../protocol/CommandLayerFixture.h"

#include "files/StorageSpace.h"
#include "files/StoredFiles.h"

TEST(StorageLists, SplitList)
{
    // An empty input gives a list holding one empty string, not an empty list.
    EXPECT_EQ(SplitList(QString()), QStringList{QString()});
    // Splitting is on commas only and keeps empty fields, so a trailing comma leaves a trailing
    // empty entry.
    EXPECT_EQ(SplitList(QStringLiteral("a,b,")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QString()}));
    // Spaces around a field are kept as they are; nothing is trimmed.
    EXPECT_EQ(SplitList(QStringLiteral(" a ,b")), (QStringList{QStringLiteral(" a "), QStringLiteral("b")}));
}

// FormatThousands groups digits with the separator of the locale it is given, so the same text
// comes out with commas in English and dots in German; numbers of three digits or fewer get no
// separator.
TEST(StorageLists, FormatThousands)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    struct Case {
        const char *text;
        // Case holds the locale by reference; this is sound because both locales live in the
        // enclosing scope for the whole loop.
        const QLocale &locale;
        const char *shown;
    };
    for (const Case &c :
         {Case{"1234567", english, "1,234,567"}, Case{"1234567", german, "1.234.567"},
          Case{"0", english, "0"}, Case{"999", english, "999"}, Case{" 42 ", english, "42"}}) {
        // The error string is fresh for each case, so a message left by one case cannot make the
        // next one fail its isEmpty check.
        QString error;
        EXPECT_EQ(FormatThousands(QString::fromLatin1(c.text), error, c.locale), QString::fromLatin1(c.shown))
            << c.text;
        EXPECT_TRUE(error.isEmpty());
    }
    QString error;
    // Text that is not a whole number yields an empty string and fills error. The test checks only
    // two ERRNO markers: one followed by a space somewhere inside, and one at the very end.
    EXPECT_EQ(FormatThousands(QStringLiteral("12ab"), error, english), QString());
    EXPECT_TRUE(error.contains(QStringLiteral("(ERRNO:20210507_182601) ")));
    EXPECT_TRUE(error.endsWith(QStringLiteral("(ERRNO:20210507_182602)")));
}

class StorageTest : public CommandLayerTest
{
protected:
    void SetUp() override
    {
        CommandLayerTest::SetUp();
        // Any key other than SpaceInfo comes back unchanged. That is why notes in later tests
        // begin with the raw key, such as Lang_Word_BreakDown. SpaceInfo's template uses {0}
        // twice.
        printer.text = [](const QString &key) {
            return key == QLatin1String("SpaceInfo") ? QStringLiteral("Free {0} used {1} {0}") : key;
        };
        open();
    }
    StoragePrinter printer;
};

// Replies are consumed in the order the queries go out: 1234 answers the used query and 5000000000
// the free query. Generation 1 asks used_capacity and free_capacity, while generation 2 asks
// use_capacity and remain_capacity.
TEST_F(StorageTest, SpaceOnEachGeneration)
{
    struct Case {
        int generation;
        const char *usedKey;
        const char *freeKey;
    };
    for (const Case c :
         {Case{1, "used_capacity", "free_capacity"}, Case{2, "use_capacity", "remain_capacity"}}) {
        // The written frames are cleared for each case, so the two-write check counts only this
        // generation's queries.
        link.state().written.clear();
        cmd.ProtocolGeneration = c.generation;
        link.answer("1234");
        link.answer("5000000000");
        qint64 freeSpace = 0;
        const SpaceReading reading = GetSpace(cmd, printer, freeSpace);
        EXPECT_TRUE(reading.ok);
        EXPECT_EQ(freeSpace, 5000000000LL); // beyond 32 bits
        // The expected line fills the first {0} with free space and {1} with used space, both
        // formatted in the default locale with no decimals. The second {0} stays literal in the
        // result.
        EXPECT_EQ(reading.line, QLocale().toString(5000000000.0, 'f', 0).prepend(QStringLiteral("Free ")) +
                                    QStringLiteral(" used ") + QLocale().toString(1234.0, 'f', 0) +
                                    QStringLiteral(" {0}"));
        ASSERT_EQ(link.state().written.size(), 2);
        EXPECT_TRUE(link.state().written.at(0).contains(c.usedKey));
        EXPECT_TRUE(link.state().written.at(1).contains(c.freeKey));
    }
}

// When the free-space answer is not a number, the reading fails without touching the caller's
// freeSpace (77 stays). It also produces exactly one note, built from the BreakDown key and an
// ERRNO marker.
TEST_F(StorageTest, FailedSpaceQueryKeepsFreeSpace)
{
    cmd.ProtocolGeneration = 2;
    link.answer("1234");
    link.answer("lots");
    qint64 freeSpace = 77;
    SpaceReading reading = GetSpace(cmd, printer, freeSpace);
    EXPECT_FALSE(reading.ok);
    EXPECT_EQ(freeSpace, 77);
    ASSERT_EQ(reading.notes.size(), 1);
    EXPECT_TRUE(reading.notes.first().startsWith(QStringLiteral("Lang_Word_BreakDown ")));
    EXPECT_TRUE(reading.notes.first().endsWith(QStringLiteral(" (ERRNO:20200525_175901)")));

    link.state().written.clear();
    // When the printer reports this key, GetSpace writes nothing to the link and still reports
    // failure.
    printer.has = [](const QString &key) {
        return key == QLatin1String("FTNNo_GetSpace_SupportStyle__02_IsN");
    };
    reading = GetSpace(cmd, printer, freeSpace);
    EXPECT_FALSE(reading.ok);
    EXPECT_TRUE(link.state().written.isEmpty());
}

// Generation 2 font names carry an R_ or E_ prefix. GetAllFonts moves that prefix into the row's
// flag (true for R_, false for E_) and keeps the bare name.
TEST_F(StorageTest, FontRowsKeepTheirStorage)
{
    cmd.ProtocolGeneration = 2;
    link.answer("R_ARIAL.TTF,E_SONG.TTF");
    const QList<FontRow> rows = GetAllFonts(cmd, printer);
    ASSERT_EQ(rows,
              (QList<FontRow>{{true, QStringLiteral("ARIAL.TTF")}, {false, QStringLiteral("SONG.TTF")}}));
    // StoredFontName puts the E_ prefix back only for generation 2; for generation 1 the bare name
    // is what the printer knows.
    EXPECT_EQ(StoredFontName(rows.at(1), 2), QStringLiteral("E_SONG.TTF"));
    EXPECT_EQ(StoredFontName(rows.at(1), 1), QStringLiteral("SONG.TTF"));

    link.answer("OK\r\n");
    // Deleting index 1 sends one delete command naming the stored name E_SONG.TTF. With OK
    // answered, that row leaves the list and only ARIAL.TTF remains.
    const FontDeletion deletion = DeleteFonts(cmd, rows, {1});
    EXPECT_EQ(link.lastWritten(),
              QByteArrayLiteral("\x1B\x1C\x26 V1 do \"delete\" \"fonts\" \"E_SONG.TTF\"\r\n"));
    EXPECT_EQ(deletion.rows, rows.mid(0, 1));
    EXPECT_TRUE(deletion.refused.isEmpty());
}

TEST_F(StorageTest, DeletingAllFontsNamesTheRefused)
{
    cmd.ProtocolGeneration = 1;
    QList<FontRow> rows;
    for (const char *name : {"A.TTF", "B.TTF", "C.TTF", "D.TTF", "E.TTF"})
        rows.append({false, QString::fromLatin1(name)});
    // Rows go last first: E, D (refused), C, B (silent, then refused on the second read), A.
    for (const char *reply : {"OK", "NO", "OK", "", "ER", "OK"})
        link.reply(reply);
    // Although D is asked before B, both refused and deletion.rows come out in list order, B
    // before D.
    const FontDeletion deletion = DeleteFonts(cmd, rows, {0, 1, 2, 3, 4});
    EXPECT_EQ(deletion.refused, (QStringList{QStringLiteral("B.TTF"), QStringLiteral("D.TTF")}));
    EXPECT_EQ(deletion.rows, (QList<FontRow>{rows.at(1), rows.at(3)}));
}

TEST_F(StorageTest, TemplateNamesAndDeletesJudgedByTheList)
{
    cmd.ProtocolGeneration = 2;
    // Generation 2 names lose their middle extension for display (label.zpl.prn is shown as
    // label.prn), while list.raw keeps the names as the printer sent them.
    link.answer("label.zpl.prn,box.epl.prn");
    TemplateList list = ReadTemplateList(cmd, printer);
    EXPECT_EQ(list.shown, (QStringList{QStringLiteral("label.prn"), QStringLiteral("box.prn")}));

    // Once the printer has this key, template names are shown exactly as sent.
    printer.has = [](const QString &key) {
        return key == QLatin1String("FTNNo_Tmp_Find_FileNameWithPPLStyle__01_IsN");
    };
    link.answer("label.zpl.prn");
    EXPECT_EQ(ReadTemplateList(cmd, printer).shown, QStringList{QStringLiteral("label.zpl.prn")});

    // Deleting all reads no reply: the printer's unread "OK" and "NO" must not pass for
    // the list asked afterwards, which still holds one.
    link.answer("OK");
    link.answer("NO");
    link.answer("box.epl.prn");
    // The outcome is judged by the list read after deleting: label.zpl.prn is gone from it, so it
    // counts as deleted, and box.epl.prn remains, so it is both refused and left.
    const FileDeletion deletion = DeleteStoredFiles(cmd, printer, QStringLiteral("labels"), list.raw);
    EXPECT_EQ(deletion.refused, QStringList{QStringLiteral("box.epl.prn")});
    EXPECT_EQ(deletion.left, QStringList{QStringLiteral("box.epl.prn")});
}

TEST_F(StorageTest, DeleteThatCouldNotBeSentIsRefused)
{
    // The link takes nothing: the list afterwards is empty, yet nothing was deleted.
    cmd.ProtocolGeneration = 2;
    // WriteFailed makes every write to the link fail, so no delete reaches the printer.
    link.state().writeResult = WriteFailed;
    const FileDeletion deletion = DeleteStoredFiles(cmd, printer, QStringLiteral("bitmaps"),
                                                    {QStringLiteral("a.bmp"), QStringLiteral("b.bmp")});
    // Both names are refused, in the order they were given.
    EXPECT_EQ(deletion.refused, (QStringList{QStringLiteral("a.bmp"), QStringLiteral("b.bmp")}));
}
