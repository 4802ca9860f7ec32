// A status line said again after a language switch: a key's text, a pattern filled
// with pieces that are themselves key texts, and texts no key made.

#include "TempProgramFolder.h"

#include "lang/LangFile.h"
#include "lang/SayAgain.h"

#include <gtest/gtest.h>

namespace
{

QString S(const char *text)
{
    return QString::fromUtf8(text);
}

TEST(SayAgain, StatusTextsFollowTheNewLanguage)
{
    TempProgramFolder folder;
    folder.write(S("UtilityLanguage_1033.ini"),
                 S("[1033]\nbtnFactoryDefault=Factory defaults\nbtnGetState=Read status\n"
                   "Lang_Test_Sent=%1: sent to the printer.\nLang_Test_Failed=%1: %2\n"
                   "_Err_OpenPort=Failed to open the port.\nCli_Err_OnPort=%1 (port %2)\nEmpty=\n"));
    folder.write(S("UtilityLanguage_2052.ini"),
                 S("[2052]\nbtnFactoryDefault=恢复出厂设置\nbtnGetState=读取状态\n"
                   "Lang_Test_Sent=%1：已发送到打印机。\nLang_Test_Failed=%1：%2\n"
                   "_Err_OpenPort=打开端口失败。\nCli_Err_OnPort=%1（端口 %2）\nEmpty=\n"));
    const struct {
        const char *shown;
        const char *said;
    } cases[] = {
        {"Read status", "读取状态"},
        // The pattern with the most fixed wording wins over "%1: %2".
        {"Factory defaults: sent to the printer.", "恢复出厂设置：已发送到打印机。"},
        {"Factory defaults: Failed to open the port.", "恢复出厂设置：打开端口失败。"},
        // Pieces that no key made (a port setting) go over as they are.
        {"Failed to open the port. (port NET,127.0.0.1,9100)", "打开端口失败。（端口 NET,127.0.0.1,9100）"},
        {"/tmp/labels.prn could not be read", "/tmp/labels.prn could not be read"},
        {"", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(SayAgain(S(c.shown), S("1033"), S("2052")), S(c.said)) << c.shown;
        // And back: the switch to the first language gives the first text again.
        EXPECT_EQ(SayAgain(S(c.said), S("2052"), S("1033")), S(c.shown)) << c.said;
    }
}

} // namespace
