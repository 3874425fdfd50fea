/*
 * Exports the document once to a scratch file, scales the byte counters of that export to the
 * file's real size and shows the parts in a dialog. MeasureSwfExport fills the SwfMeasure first;
 * the dialog's constructor then passes it through DivideSwfSize and keeps the results as text. The
 * sizes are worked out only there, so a version or preloader changed from the dialog renews its
 * own field and leaves the sizes as measured.
 */
#include "publish/SwfStatistics.h"

#include <filesystem>

#include "document/ZevDoc.h"
#include "platform/Resources.h"
#include "publish/ExportSettings.h"
#include "publish/PreloaderChooser.h"
#include "publish/ScriptVersion.h"
#include "publish/SwfExportDriver.h"
#include "swfstatistics.h"
#include "ui/dialogs/SmallDialogs.h"

namespace publish {

// Vectors are what the three counters leave over. With 60000 sound, 30000 image and 10000 script
// bytes out of 200000, and a file of 100000, the ratio is 0.5 and the parts are 30, 15, 5 and 50,
// total 100.
SwfSizeParts DivideSwfSize(long long soundBytes, long long imageBytes, long long scriptBytes,
                           long long uncompressedLength, long long fileSize)
{
    SwfSizeParts parts;
    // Nothing was measured: all parts stay 0 and the division below is avoided.
    if (uncompressedLength <= 0)
        return parts;
    const double ratio = static_cast<double>(fileSize) / static_cast<double>(uncompressedLength);
    // A kilobyte is 1000 bytes here; adding 0.5 before the cast rounds to the nearest one.
    auto kilobytes = [ratio](long long bytes) { return static_cast<int>(static_cast<double>(bytes) * ratio / 1000 + 0.5); };
    parts.sound = kilobytes(soundBytes);
    parts.jpeg = kilobytes(imageBytes);
    parts.scripts = kilobytes(scriptBytes);
    // Counters that add up to more than the whole length would give a negative rest, shown as 0.
    parts.vectors = std::max(0, kilobytes(uncompressedLength - soundBytes - imageBytes - scriptBytes));
    // Summed from the rounded parts so that the rows add up; four parts of 400 bytes each
    // therefore total 0, not 2.
    parts.total = parts.sound + parts.jpeg + parts.scripts + parts.vectors;
    return parts;
}

SwfExportResult MeasureSwfExport(CZevDoc& doc, const SwfExportOptions& options, SwfMeasure& measure)
{
    const SwfExportResult result = ExportSwf(doc, {}, 1, 0, options);
    const std::string measured = MeasuringExportPath();
    std::error_code ec;
    // Read before the file is removed below, which happens after a failed export too. On failure
    // `measure` keeps what it held.
    const auto size = std::filesystem::file_size(measured, ec);
    std::error_code ignored;
    std::filesystem::remove(measured, ignored);
    if (!result.ok)
        return result;
    measure.soundBytes = result.soundBytes;
    measure.imageBytes = result.imageBytes;
    measure.scriptBytes = result.scriptBytes;
    measure.uncompressedLength = result.uncompressedLength;
    // An unreadable size counts as 0, which makes the ratio and so each part 0.
    measure.fileSize = ec ? 0 : static_cast<long long>(size);
    measure.version = result.version;
    return result;
}

CSwfStatisticsDlg::CSwfStatisticsDlg(CZevDoc& doc, const SwfMeasure& measure, ui::CWnd* parent)
    : CDialog(IDD_SWF_STATISTICS, parent), m_Doc(doc), m_MeasuredVersion(measure.version)
{
    const SwfSizeParts parts = DivideSwfSize(measure.soundBytes, measure.imageBytes, measure.scriptBytes,
                                             measure.uncompressedLength, measure.fileSize);
    m_Sound = std::to_string(parts.sound);
    m_Jpeg = std::to_string(parts.jpeg);
    m_Scripts = std::to_string(parts.scripts);
    m_Vectors = std::to_string(parts.vectors);
    m_Total = std::to_string(parts.total);
    m_Preloader = platform::LoadString(doc.m_HasPreloader ? IDS_PRELOADER_YES : IDS_PRELOADER_NO);
    OnCommandId(IDC_STAT_CHANGE_VERSION, [this] { OnChangeVersion(); });
    OnCommandId(IDC_STAT_CHANGE_PRELOADER, [this] {
        CPreloaderDlg chooser(m_Doc, this);
        chooser.DoModal();
        // The chooser works on the document itself, so the text is read from there again however
        // the chooser was closed.
        m_Preloader = platform::LoadString(m_Doc.m_HasPreloader ? IDS_PRELOADER_YES : IDS_PRELOADER_NO);
        SetDlgItemText(IDC_STAT_PRELOADER, m_Preloader);
    });
}

bool CSwfStatisticsDlg::OnInitDialog()
{
    // Outside an export the document answers 6 for every automatic setting;
    // the measured export knows what the features needed.
    m_Version = std::to_string(m_MeasuredVersion > 0 ? m_MeasuredVersion : m_Doc.GetExportFlashVersion());
    return CDialog::OnInitDialog();
}

void CSwfStatisticsDlg::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ui::DDX_Text(dx, IDC_STAT_SOUND, m_Sound);
    ui::DDX_Text(dx, IDC_STAT_JPEG, m_Jpeg);
    ui::DDX_Text(dx, IDC_STAT_SCRIPTS, m_Scripts);
    ui::DDX_Text(dx, IDC_STAT_VECTORS, m_Vectors);
    ui::DDX_Text(dx, IDC_STAT_TOTAL, m_Total);
    ui::DDX_Text(dx, IDC_STAT_PRELOADER, m_Preloader);
    ui::DDX_Text(dx, IDC_STAT_VERSION, m_Version);
}

void CSwfStatisticsDlg::OnChangeVersion()
{
    const int minimum = SuggestedMinimumVersion(m_Doc);
    CFlashVersion chooser(minimum, m_Doc.m_SwfVersion, this);
    if (chooser.DoModal() != ui::IDOK)
        return;
    const int chosen = CFlashVersion::CodeOfIndex(chooser.m_nVersionIndex);
    // The chooser names the minimum outright, so it replaces a raised
    // automatic setting too: the export then writes the version shown.
    bool changed = false;
    const std::string removed = ChangeExportVersion(m_Doc, chosen, &changed, false);
    if (changed)
        m_Doc.OnSwfVersionChanged();
    ShowRemovedAS1Code(removed, this);
    // The code -1 names no version, so the minimum stands in: with a minimum of 9, -1 shows 9 and
    // 10 shows 10.
    m_Version = std::to_string(chosen == -1 ? minimum : chosen);
    SetDlgItemText(IDC_STAT_VERSION, m_Version);
}

}  // namespace publish
