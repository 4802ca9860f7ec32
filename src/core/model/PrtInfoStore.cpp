/*
 * Opens PrtInfo.ini in the given program folder through IniStore.
 */
#include "model/PrtInfoStore.h"

#include <QDir>

PrtInfoStore::PrtInfoStore(const QString &programFolder)
    : m_ini(QDir(programFolder).filePath(QString::fromLatin1(PrtInfoFileName)))
{
}
