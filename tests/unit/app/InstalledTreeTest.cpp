// An installed program: its tree found from the bin folder, and the per-user program
// folder linked to it.

#include "base/InstalledTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// Shorthand that turns a UTF-8 literal into a QString.
QString S(const char *text)
{
    return QString::fromUtf8(text);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // Creates the parent folders first; the result reflects only the open and the write, not the
    // mkpath.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // True only if the file opened and every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // Gives empty bytes when the file cannot be opened.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// <prefix>/bin, <prefix>/share/vexel and the library folder as the build installs them.
struct FakePrefix {
    // The temporary folder holds the fake prefix; every path below ends with a slash to match what
    // the tree functions return.
    QTemporaryDir dir;
    QString bin() const { return dir.filePath(S("bin")) + S("/"); }
    QString data() const { return dir.filePath(S("share/vexel")) + S("/"); }
    QString library() const
    {
        // The library folder is reached from bin through the relative path the build defines,
        // cleaned so any dot-dot parts are resolved.
        return QDir::cleanPath(QDir(bin()).filePath(S(VEXEL_LIBRARY_FROM_BIN))) + S("/");
    }
};

TEST(InstalledTree, FoundFromTheBinFolderOnlyWhenItHoldsTheLanguageFiles)
{
    FakePrefix prefix;
    QDir().mkpath(prefix.bin());
    QDir().mkpath(prefix.data());
    QDir().mkpath(prefix.library());
    // The data folder exists but lacks the language file, so no tree is found.
    EXPECT_TRUE(InstalledProgramTree(prefix.bin()).isEmpty()) << "a share/vexel without language files";

    ASSERT_TRUE(writeFile(prefix.data() + S("UtilityLanguage.ini"), "[x]\n"));
    // With the language file present, the tree lists the data folder first, then the library
    // folder.
    EXPECT_EQ(InstalledProgramTree(prefix.bin()), QStringList({prefix.data(), prefix.library()}));

    QDir(prefix.library()).removeRecursively();
    // Without the library folder only the data folder is listed.
    EXPECT_EQ(InstalledProgramTree(prefix.bin()), QStringList({prefix.data()})) << "no library folder";
}

TEST(InstalledTree, TheIconIsFoundBesideTheBuiltProgramOrWhereThePackagePutsIt)
{
    FakePrefix prefix;
    QDir().mkpath(prefix.bin());
    EXPECT_TRUE(ProgramIconFile(prefix.bin()).isEmpty()) << "no icon anywhere";

    // The place under share/icons where an installed package puts the icon.
    const QString installed = prefix.dir.filePath(S("share/icons/hicolor/256x256/apps/vexel-utility.png"));
    ASSERT_TRUE(writeFile(installed, "png"));
    EXPECT_EQ(ProgramIconFile(prefix.bin()), installed);

    const QString built = prefix.bin() + S("icon/vexel-utility.png");
    ASSERT_TRUE(writeFile(built, "png"));
    // When both exist, the copy under bin/icon is returned rather than the installed one.
    EXPECT_EQ(ProgramIconFile(prefix.bin()), built) << "the build tree's own comes first";
}

TEST(InstalledTree, UserFolderLinksEveryInstalledFileAndKeepsTheUsersOwn)
{
    QTemporaryDir dir;
    const QString data = dir.filePath(S("share/vexel/"));
    const QString library = dir.filePath(S("lib/vexel/"));
    const QString user = dir.filePath(S("home/Vexel/Program/"));
    ASSERT_TRUE(writeFile(data + S("UtilityLanguage.ini"), "new"));
    ASSERT_TRUE(writeFile(data + S("help/manual/index.html"), "manual"));
    ASSERT_TRUE(writeFile(library + S("PrtDll/PrtCommandsDll.so"), "library"));
    // Old.ini is linked by the first run below and then removed from the data folder.
    ASSERT_TRUE(writeFile(data + S("Old.ini"), "old"));

    // What an earlier start left: links to an older tree, and a store the program wrote.
    ASSERT_TRUE(writeFile(dir.filePath(S("older/UtilityLanguage.ini")), "older"));
    ASSERT_TRUE(QDir().mkpath(user));
    // A link left pointing at the older tree's copy must be replaced by one to the current tree.
    ASSERT_TRUE(QFile::link(dir.filePath(S("older/UtilityLanguage.ini")), user + S("UtilityLanguage.ini")));
    ASSERT_TRUE(writeFile(user + S("PrtInfo.ini"), "the user's record"));
    // The first run, before the upgrade, also links Old.ini.
    ASSERT_TRUE(LinkProgramTree({data, library}, user));
    QFile::remove(data + S("Old.ini")); // an upgrade dropped it

    // Two passes, first after Old.ini left the tree, then on an unchanged tree, so linking must be
    // repeatable.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "after an upgrade" : "an unchanged tree");
        ASSERT_TRUE(LinkProgramTree({data, library}, user));
        // Reading through the link gives the current tree's content, not the older copy's.
        EXPECT_EQ(readFile(user + S("UtilityLanguage.ini")), "new");
        EXPECT_TRUE(QFileInfo(user + S("UtilityLanguage.ini")).isSymLink());
        EXPECT_EQ(readFile(user + S("help/manual/index.html")), "manual");
        EXPECT_EQ(readFile(user + S("PrtDll/PrtCommandsDll.so")), "library");
        // Folders are the user's own, so a file written into them never reaches the tree.
        EXPECT_FALSE(QFileInfo(user + S("PrtDll")).isSymLink());
        EXPECT_FALSE(QFileInfo(user + S("help/manual")).isSymLink());
        // A real file the user already had is kept untouched.
        EXPECT_EQ(readFile(user + S("PrtInfo.ini")), "the user's record");
        // The link to the removed file must not survive as a link.
        EXPECT_FALSE(QFileInfo(user + S("Old.ini")).isSymLink()) << "a link to a file no longer installed";
    }
}

TEST(InstalledTree, AFolderThatCannotBeMadeIsReported)
{
    QTemporaryDir dir;
    const QString data = dir.filePath(S("share/vexel/"));
    ASSERT_TRUE(writeFile(data + S("UtilityLanguage.ini"), "x"));
    // A plain file named home makes the user folder impossible to create.
    ASSERT_TRUE(writeFile(dir.filePath(S("home")), "a file where the folder should be"));
    EXPECT_FALSE(LinkProgramTree({data}, dir.filePath(S("home/Vexel/Program/"))));
}

} // namespace
