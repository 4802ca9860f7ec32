#pragma once
// The maker's own profiles: TVexelVexel ("Vexel", "Vexel_Vexel") and its variant
// TVexelFactoryIsNVexel ("Vexel", "Vexel_FactoryIsN_Vexel"). Their model lists and
// product folders are product data (data/product/OemHouse.ini).

#include "model/OemClass.h"

class TVexelVexel : public TOemClass
{
public:
    explicit TVexelVexel(const OemEnv &env, const QString &dataSection = QStringLiteral("Vexel_Vexel"));
    void GetPrinterList(QString &list) const override;
    void InitProfile() override;

private:
    QString m_productFolder;
};

/// The house variant: the house profile with its own per-user folder.
class TVexelFactoryIsNVexel : public TVexelVexel
{
public:
    explicit TVexelFactoryIsNVexel(const OemEnv &env) : TVexelVexel(env, QStringLiteral("Vexel_FactoryIsN_Vexel")) {}
};
