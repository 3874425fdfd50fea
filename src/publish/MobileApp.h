// A mobile app of the movie through the AIR SDK the user installed: where to
// get the SDK, the Android package, and a preview on a simulated device.
// The program writes the files the SDK's tools read into one folder (the
// play folder) and runs the tools there from an argument vector; it never
// packages anything itself and never sees the certificate's password, which
// the packager asks for itself.
#pragma once

#include <string>
#include <vector>

#include "export/swf/SwfMovieExport.h"
#include "ui/Wnd.h"
#include "ui/dialogs/HyperlinkStatic.h"

class CZevDoc;

namespace publish {

// The SDK's packager and launcher, in its bin folder.
extern const char* const kAirPackagerName;
extern const char* const kAirLauncherName;

// The folder the app's files lie in and the tools run in: the document's
// play folder (the program's when it has none) without a trailing
// separator. Empty, after a message, when there is none.
std::string MobileAppFolder(const CZevDoc& doc);

// "Download AIR SDK...": where the SDK comes from.
class CMobileApp1 : public ui::CDialog {
public:
    static const char* const kDownloadUrl;
    explicit CMobileApp1(ui::CWnd* parent = nullptr);
    bool OnInitDialog() override;

    CHyperlinkStatic m_Link;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
};

// "Create Android App...": the SDK folder, the certificate, the descriptor
// and extra files, the packager's command, and its run.
class CMobileApp2 : public ui::CDialog {
public:
    static const char* const kCertificateUrl;
    CMobileApp2(CZevDoc& doc, SwfExportOptions options = {}, ui::CWnd* parent = nullptr);
    bool OnInitDialog() override;

    std::string GetAppFolder() const { return MobileAppFolder(m_Doc); }
    // The packager's arguments from the inputs (none without an SDK
    // folder), and the line box 30134 shows for them.
    std::vector<std::string> CommandArguments() const;
    void UpdateCommandLine();
    // The movie as "myApp.swf" in the app folder; false after the message.
    bool ExportAppSwf();

    // What the controls do with their answers (tests call them directly).
    void TakeSdkFolder(const std::string* chosen);  // null: picker cancelled
    void TakeCertificate(const std::string& path);
    void TakeDescriptor(const std::string& text);
    void TakeFiles(const std::string& text);
    void SetTarget(int index);
    void SetArchitecture(int index);
    // Checks the inputs, exports the movie once, runs the packager in the
    // app folder and closes; false when refused before the run.
    bool Run();

    std::string m_sSwfName = "myApp.swf";
    std::string m_sDescriptorText;
    std::string m_sSdkFolder;
    std::string m_sCertificate;
    std::string m_sCommandLine;
    std::string m_sTarget = "apk";
    std::string m_sArchitecture = "armv7";
    std::string m_sFiles;
    std::string m_sDescriptorFile;
    int m_nTarget = 0;
    int m_nArchitecture = 0;
    int m_bExportPending = 1;

private:
    void OnBrowseSdk();
    void OnBrowseCertificate();
    void OnEditDescriptor();
    void OnEditFiles();
    // The extra files as arguments; false after a message naming the
    // first that is no file or folder inside the app folder.
    bool CheckFiles(const std::string& folder) const;

    CZevDoc& m_Doc;
    SwfExportOptions m_Options;
};

// "Application Descriptor File": the descriptor's text to edit.
class CAppDescriptorFile : public ui::CDialog {
public:
    explicit CAppDescriptorFile(std::string text, ui::CWnd* parent = nullptr);
    bool OnInitDialog() override;
    static std::string Instructions();

    std::string m_sText;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
};

// "Files and Folders": extra files for the package, separated by blanks.
class CAppFiles : public ui::CDialog {
public:
    explicit CAppFiles(std::string text, ui::CWnd* parent = nullptr);

    std::string m_sFiles;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
};

// "Preview App...": the movie run by the SDK's launcher on a simulated
// device screen; the dialog stays open for further runs.
class CPreviewMobileApp : public ui::CDialog {
public:
    CPreviewMobileApp(CZevDoc& doc, SwfExportOptions options = {}, ui::CWnd* parent = nullptr);
    bool OnInitDialog() override;

    std::vector<std::string> CommandArguments() const;
    void UpdateCommandLine();
    void TakeSdkFolder(const std::string* chosen);  // null: picker cancelled
    void SetNoDebugging(bool on);
    // The first run of this opening writes the movie and the descriptor;
    // every run starts the launcher in the app folder.
    void Run();

    int m_bNoDebugging = 0;
    int m_bFirstRun = 1;
    std::string m_sCommandLine;
    std::string m_sSwfName = "~player.swf";
    std::string m_sDescriptorName = "descriptor-preview.xml";
    std::string m_sSdkFolder;

private:
    std::string ScreenText() const;
    void OnBrowseSdk();

    CZevDoc& m_Doc;
    SwfExportOptions m_Options;
};

}  // namespace publish
