#pragma once
// The start-up benchmark of the window program (--startup-benchmark): at the first
// paint of the main window it prints every start-up mark, one "ms step" line each, the
// last one "first paint", and quits.

class QWidget;

void ReportFirstPaintAndQuit(QWidget *window);
