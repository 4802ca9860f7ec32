// Firmware versions compare field by field as numbers, never as text.
#include "status/VersionCompare.h"
#include "status/FirmwareVersionCheck.h"

#include <gtest/gtest.h>

TEST(VersionCompare, FieldsCompareAsNumbers)
{
    struct Case {
        const char *a;
        const char *b;
        std::optional<int> order;
    };
    // Fields compare as integers, so 10 > 9 makes "1.2.10" newer. A leading V and surrounding
    // blanks are ignored, and a missing field counts as 0. Empty fields, letters, signs, empty
    // input or a field too big for 64 bits give no order.
    const Case cases[] = {
        {"1.2.10", "1.2.9", 1}, // text order would say older
        {"1.2.9", "1.2.10", -1},
        {"V1.00.48", "V1.00.47", 1}, // the printer's letter prefix
        {"1.00.48", "V1.00.48", 0},
        {"1.2", "1.2.0", 0}, // a missing field counts as 0
        {" 2.0 ", "2.0", 0},
        {"10.0", "9.99", 1},
        {"", "1.0", std::nullopt}, // malformed on either side
        {"1..2", "1.2", std::nullopt},
        {"1.2a", "1.2", std::nullopt},
        {"1.-2", "1.2", std::nullopt},
        {"1.2", "unknown", std::nullopt},
        {"99999999999999999999999.1", "1.0", std::nullopt}, // beyond 64 bits
    };
    for (const Case &c : cases) {
        const std::optional<int> order = CompareVersions(QLatin1String(c.a), QLatin1String(c.b));
        // Checked first and fatal, so a case with no order never reaches the dereference below.
        ASSERT_EQ(order.has_value(), c.order.has_value()) << c.a << " vs " << c.b;
        if (order) {
            // Only the sign of the result is compared, so any negative number counts as -1 and any
            // positive number as 1.
            EXPECT_EQ(*order < 0 ? -1 : *order > 0 ? 1 : 0, *c.order) << c.a << " vs " << c.b;
        }
    }
}

TEST(VersionCompare, OnlyWebLinksAreOpened)
{
    struct Case {
        const char *link;
        bool opened;
    };
    // Only http and https open, whatever the scheme's case, and only with something after the
    // "//". File, script, ftp, a bare scheme and empty text are all refused.
    const Case cases[] = {{"http://127.0.0.1:8080/firmware/a.bin", true},
                          {"https://fw.example/portal/a.bin", true},
                          {"HTTPS://fw.example/a.bin", true},
                          {"file:///etc/passwd", false},
                          {"javascript:alert(1)", false},
                          {"ftp://fw.example/a.bin", false},
                          {"http://", false},
                          {"", false}};
    for (const Case &c : cases)
        EXPECT_EQ(IsOpenableLink(QLatin1String(c.link)), c.opened) << c.link;
}
