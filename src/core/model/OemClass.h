#pragma once
// Brand profiles. The program is delivered under the maker's own name and under
// customer brands; a profile, chosen once at start-up from "ToolType" and "OemCo" of
// "Option.ini", overrides wording, lists and pictures that otherwise come from the
// language files, and names the per-user data folder. TOemClass itself is the
// neutral profile used when no brand matches.

#include <QString>

#include <array>

/// What a profile needs from the running program when it is built.
struct OemEnv {
    bool debugMode = false;
    /// The local application-data base folder, with trailing separator.
    QString localAppData;
};

class TOemClass
{
public:
    explicit TOemClass(const OemEnv &env);
    virtual ~TOemClass() = default;
    TOemClass(const TOemClass &) = delete;
    TOemClass &operator=(const TOemClass &) = delete;

    QString ToolType;
    QString CompanyKey;
    QString Separator = QStringLiteral("/");
    QString ProductFolder;
    QString ProfileDataFolder;
    int PrinterListUse = 0;
    int PrinterListValid = 0;
    QString PrinterList;
    int PrinterListCheck = 0;
    int LangNamesCheck = 0;
    int LangNamesUse = 0;
    QString LangNames;
    int LangIDsUse = 0;
    QString LangIDs = QStringLiteral("2052,1028,1033,1034");
    int SecondListUse = 0;
    QString SecondList;
    int CaptionStyle = 0;
    int CaptionWordUse = 0;
    QString CaptionSuffix;
    int VersionUse = 0;
    QString Version;
    int AboutPanelUse = 2;
    int AboutPanelShow = 1;
    bool LogoUse = true;
    QString LogoFile = QStringLiteral("kovu.png");
    int LogoFailure = 0;
    int CompanyText = 1;
    int AboutButton = 1;

    /// Mode 1: the text replaces the language file's wording.
    struct Override {
        int Mode = 2;
        QString Text;
    };
    enum OverrideSlot { AboutName, AppTitle, AboutLegal, AboutWeb, AboutMail, Spare1, Spare2, OverrideCount };
    std::array<Override, OverrideCount> Overrides;

    int MainWindowKind = 0;

    /// The profile's printer list; the neutral profile has none.
    virtual void GetPrinterList(QString &list) const;
    /// Sets the product folder and builds the per-user folder; the neutral profile does nothing.
    virtual void InitProfile();
    /// <local app data>/<product folder>/OcUserData/, each level created when missing.
    void MakeUserFolder();

protected:
    OemEnv m_env;
};
