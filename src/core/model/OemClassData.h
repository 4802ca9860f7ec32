#pragma once
// Customer brands are data: one file per brand in data/product ("OemBrand_<name>.ini",
// section "Profile"), read by this subclass. A file names the tool type, the company
// keys that reach the brand (comma-separated) and any field of the profile by its
// name; fields it leaves out keep the neutral profile's defaults.

#include "model/OemClass.h"

#include <QStringList>

class EmbeddedIni;

/// One brand file as read from the product data.
struct OemBrandFile {
    QString path;
    QString toolType;
    QStringList companyKeys;
};

/// The brand files embedded in the program, in name order.
const QList<OemBrandFile> &OemBrandFiles();
/// Reads a brand file's header; toolType empty when the file is not a brand file.
OemBrandFile ReadOemBrandFile(const QString &path);

class TOemDataProfile : public TOemClass
{
public:
    TOemDataProfile(const OemEnv &env, const QString &path);
    void GetPrinterList(QString &list) const override;
    void InitProfile() override;

private:
    void readFields(const EmbeddedIni &ini);
    QString m_productFolder;
};
