#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/Notices.h"
#include "document/DocumentMessages.h"
#include "document/ZevDoc.h"
#include "platform/Folders.h"

void CZevDoc::WriteBugReport(std::string_view message)
{
    std::filesystem::path path = m_BugReportPath;
    if (path.empty()) {
        const std::filesystem::path folder = platform::AppDataFolder();
        if (folder.empty())
            return;
        path = folder / "bugreport.txt";
    }
    // The file holds this run's reports only; a run that reports nothing
    // leaves the last run's file alone. An empty start that could not be
    // written is tried again by the next report.
    if (m_FirstBugReport) {
        std::ofstream start(path, std::ios::binary | std::ios::trunc);
        if (!start || !(start << "\r\n") || !start.flush())
            return;
        m_FirstBugReport = 0;
    }
    std::ostringstream trail;
    m_AuditTrail.WriteTo(trail);
    // Every line of the file ends in CR LF, the trail's too.
    std::string report(message);
    report += "\r\n";
    for (char c : trail.str()) {
        if (c == '\n' && (report.empty() || report.back() != '\r'))
            report += '\r';
        report += c;
    }
    std::ofstream file(path, std::ios::binary | std::ios::app);
    if (file)
        file << report;
}

void CZevDoc::AppendBugReport(const std::vector<std::string>& lines)
{
    if (lines.empty())
        return;
    std::string message;
    for (const std::string& line : lines)
        message += (message.empty() ? "" : "\r\n") + line;
    WriteBugReport(message);
}

void CZevDoc::ReportSaveFailure()
{
    common::TellString(IDS_CHANGES_NOT_SAVED);
}
