#pragma once
// The "+" menu's "Save support bundle..." item: asks where, then writes the bundle on
// the printer thread (after any exchange under way, so the flight recorder holds it
// whole) and tells the result on the job line.

class TfrmSetTool;
class QString;

void InstallSupportBundleItem(TfrmSetTool *window);
/// Writes the bundle to `path` as the item does once the path is chosen. False when
/// the printer thread refused it.
bool SaveSupportBundle(TfrmSetTool *window, const QString &path);
