#pragma once
// A job that failed because its port did not open says why on the window's job line:
// no such device, permission denied, held by another program, an address that does
// not answer or refuses.

class PrinterJobs;

void ExplainOpenFailures(PrinterJobs &jobs);
