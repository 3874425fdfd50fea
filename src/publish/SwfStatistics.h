// "SWF File Statistics": how the size of the exported file divides into
// sound, images, scripts and vectors, with the preloader and the player
// version beside them.
#pragma once

#include <string>

#include "export/swf/SwfMovieExport.h"
#include "ui/Wnd.h"

class CZevDoc;

namespace publish {

// Kilobytes of each part of the file. The counters measure the file before
// compression; each part is scaled by the compression ratio.
struct SwfSizeParts {
    int sound = 0;
    int jpeg = 0;
    int scripts = 0;
    int vectors = 0;
    int total = 0;
};
SwfSizeParts DivideSwfSize(long long soundBytes, long long imageBytes, long long scriptBytes,
                           long long uncompressedLength, long long fileSize);

// What the statistics command measured of one export.
struct SwfMeasure {
    long long soundBytes = 0;
    long long imageBytes = 0;
    long long scriptBytes = 0;
    long long uncompressedLength = 0;
    long long fileSize = 0;
    // The player version the export was written for.
    int version = 0;
};

// Exports the document to the measuring file, as the statistics command
// does, and fills `measure` from that export; the file is removed again.
SwfExportResult MeasureSwfExport(CZevDoc& doc, const SwfExportOptions& options, SwfMeasure& measure);

class CSwfStatisticsDlg : public ui::CDialog {
public:
    CSwfStatisticsDlg(CZevDoc& doc, const SwfMeasure& measure, ui::CWnd* parent = nullptr);
    bool OnInitDialog() override;

    std::string m_Sound, m_Jpeg, m_Scripts, m_Vectors, m_Total, m_Preloader, m_Version;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;

private:
    void OnChangeVersion();

    CZevDoc& m_Doc;
    int m_MeasuredVersion;
};

}  // namespace publish
