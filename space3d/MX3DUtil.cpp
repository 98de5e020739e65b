/*
 * Counts the users of the 3D library, starting it for the first and stopping it after the last,
 * and formats failure reports for the debugger.
 */
#include "space3d/MX3DUtil.h"

#include <cstdio>

namespace {

constexpr size_t kReportSize = 1024;
constexpr int32_t kStartingLine = 97;

int32_t QuesaUserCount = 0;

}  // namespace

void AcquireQuesa() {
    // A failed start is reported but still counted, so every acquire needs its own release.
    if (QuesaUserCount == 0 && !Q3IsInitialized()) ReportQuesaError(Q3Initialize(), kUtilSource, kStartingLine);
    ++QuesaUserCount;
}

void ReleaseQuesa() {
    // A release at zero is ignored, which keeps the count from going negative.
    if (QuesaUserCount != 0 && --QuesaUserCount == 0) Q3Exit();
}

void ReportQuesaError(Q3Status status, const char* source, int32_t line) {
    if (status == Q3Status::Success) return;
    char report[kReportSize];
    std::snprintf(report, sizeof report, "Quesa Error: %d in %s:%d\n", static_cast<int>(Q3Error_Get(nullptr)), source,
                  line);
    OutputDebugStringA(report);
}

void Report3DAssertion(const char* source, int32_t line) {
    char report[kReportSize];
    std::snprintf(report, sizeof report, "MX3D Assertion Failure in %s:%d\n", source, line);
    OutputDebugStringA(report);
}
