/*
 * Reads captured pictures one by one and feeds them to a video writer while a modal dialog shows
 * the progress. OnInitDialog only arms a timer; its first tick calls Convert, which does the whole
 * job on the window's own thread. Convert therefore pumps messages before each picture, and Cancel
 * reaches it through m_bCancelled. The compressor dialog opens from within that loop, once the
 * first picture has given the video its size.
 */
#include "publish/AviProgress.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "capture.h"
#include "platform/FileSystem.h"
#include "platform/Messages.h"
#include "platform/ui/Window.h"
#include "render/image/Image.h"
#include "ui/CaptureDib.h"

namespace publish {

namespace {

void ShowAviProblem(const std::string& text) { platform::AfxMessageBox(text, platform::MB_OK | platform::MB_ICONEXCLAMATION); }

// The picture as the video's frame of `width` × `height` words (blue in the
// low byte): placed at the top left, cut where it is larger, black where it
// is smaller.
void AviFramePixels(const render::Image& image, int width, int height, std::vector<std::uint32_t>& frame)
{
    // The whole frame is reset to opaque black for each picture, so nothing of the previous one
    // shows around a smaller picture.
    frame.assign(static_cast<std::size_t>(width) * height, 0xFF000000u);
    const int w = std::min(width, image.width), h = std::min(height, image.height);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The source is indexed by the picture's own width and the target by the video's; the
            // two differ when a later picture has another size.
            const std::size_t at = static_cast<std::size_t>(y) * image.width + x;
            // A palette index past the end of the palette gives 0, which ends up as opaque black.
            std::uint32_t argb = image.IsPalette() ? (image.indices[at] < image.palette.size()
                                                          ? image.palette[image.indices[at]]
                                                          : 0u)
                                                   : image.pixels[at];
            // Alpha is forced to full without blending: 0x80FF0000 becomes 0xFFFF0000.
            frame[static_cast<std::size_t>(y) * width + x] = argb | 0xFF000000u;
        }
}

}  // namespace

// --- the compressor

CAviCompression::CAviCompression(ui::CWnd* parent)
    : CDialog(IDD_AVI_COMPRESSION, parent), m_Codecs(media::VideoCodecs(media::VideoContainer::Avi))
{
}

bool CAviCompression::OnInitDialog()
{
    CDialog::OnInitDialog();
    platform::HWND list = platform::GetDlgItem(m_hWnd, IDC_AVI_COMPRESSORS);
    const std::string preferred = m_strCodec.empty() ? media::DefaultVideoCodec(media::VideoContainer::Avi) : m_strCodec;
    // Stays on the first row when the preferred encoder isn't in the list.
    int chosen = 0;
    // Rows go in by the order of m_Codecs, and OnOK uses the row number as an index into it. A
    // sorted list box would break that match.
    for (std::size_t i = 0; i < m_Codecs.size(); ++i) {
        const std::string row = m_Codecs[i].name + " - " + m_Codecs[i].description;
        platform::SendMessage(list, platform::LB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(row.c_str()));
        if (m_Codecs[i].name == preferred)
            chosen = static_cast<int>(i);
    }
    platform::SendMessage(list, platform::LB_SETCURSEL, static_cast<platform::WPARAM>(chosen), 0);
    return true;
}

void CAviCompression::OnOK()
{
    const auto row = static_cast<int>(
        platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_AVI_COMPRESSORS), platform::LB_GETCURSEL, 0, 0));
    // With no row selected, or no encoders at all, the dialog stays open and OK does nothing.
    if (row < 0 || row >= static_cast<int>(m_Codecs.size()))
        return;
    m_strCodec = m_Codecs[static_cast<std::size_t>(row)].name;
    CDialog::OnOK();
}

// --- the conversion

CAVIProgress::CAVIProgress(const std::vector<std::string>& captures, std::string aviPath, int frameRate,
                           ui::CWnd* parent)
    : CDialog(IDD_AVI_PROGRESS, parent), m_nFrameRate(frameRate), m_strAviPath(std::move(aviPath)),
      m_pCaptures(&captures)
{
    // The template names the bar's class.
    ui::CProgressCtrlExx::RegisterClass();
}

std::string CAVIProgress::StatusText(int index, int count)
{
    char text[64];
    // `index` counts the pictures already done, so the first of 8 shows "File 0 of 8 (0 %)", and 3
    // of 8 is cut to 37 %. A count of 0 shows 0 % instead of dividing by it.
    std::snprintf(text, sizeof text, "File %d of %d (%d %%)", index, count, count ? index * 100 / count : 0);
    return text;
}

int CAVIProgress::FrameRateFor(int intervalMs, float correction)
{
    // The correction is kept in single precision, the rate worked out in
    // double: "-10%" at 100 ms gives 8, not 9.
    const int fps = static_cast<int>((static_cast<double>(correction) + 1.0) / (intervalMs * 0.001));
    // An interval of 2000 ms without correction gives 0.5, cut to 0, and is raised to 1.
    return fps > 0 ? fps : 1;
}

bool CAVIProgress::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_Progress.SubclassDlgItem(IDC_AVI_PROGRESS, this);
    m_Progress.m_BarColor = ui::GetSysColor(ui::COLOR_HIGHLIGHT);
    m_Progress.SetRange(0, static_cast<int>(m_pCaptures->size()));
    CenterWindow();
    // The work waits for a timer tick so that this method can return and the dialog can appear
    // first.
    m_nTimerId = platform::SetTimer(m_hWnd, kTimerId, kStartMs);
    if (!m_nTimerId)
        platform::MessageBox("Unable to obtain timer", "IDT_TIMER_0", platform::MB_OK | platform::MB_ICONERROR);
    return true;
}

void CAVIProgress::OnTimer(std::uintptr_t id)
{
    if (id != kTimerId) {
        CDialog::OnTimer(id);
        return;
    }
    // The timer must be stopped before Convert: it pumps messages, and another tick would start a
    // second conversion inside the first.
    if (m_nTimerId)
        platform::KillTimer(m_hWnd, m_nTimerId);
    m_nTimerId = 0;
    Convert();
}

void CAVIProgress::OnCancel()
{
    // Convert may still be running further up the call stack, and this flag is what tells it to
    // stop.
    m_bCancelled = 1;
    CDialog::OnCancel();
}

void CAVIProgress::PumpWaitingMessages()
{
    platform::MSG msg;
    while (platform::PeekMessage(&msg)) {
        if (msg.message == platform::WM_QUIT) {
            // The quit message was taken from the queue here, so it is posted again for the outer
            // message loop.
            platform::PostQuitMessage(static_cast<int>(msg.wParam));
            m_bCancelled = 1;
            return;
        }
        // Only this window takes clicks and keys meanwhile.
        const bool input = (msg.message >= 0x0100 && msg.message <= 0x0109) ||
                           (msg.message >= 0x0200 && msg.message <= 0x020E);
        const bool ours = m_hWnd && (msg.hwnd == m_hWnd || platform::IsChild(m_hWnd, msg.hwnd));
        // Clicks and keys for other windows are dropped, not kept for later; their other messages,
        // such as repaints, still go through.
        if (input && !ours)
            continue;
        if (!ours || !platform::IsDialogMessage(m_hWnd, msg))
            platform::DispatchMessage(msg);
    }
}

void CAVIProgress::Convert()
{
    // Works on its own copy of the list, as pumped messages run other code between pictures.
    const std::vector<std::string> captures = *m_pCaptures;
    const int count = static_cast<int>(captures.size());
    media::VideoWriter writer;
    bool open = false;
    int width = 0, height = 0;
    std::vector<std::uint32_t> frame;
    for (int i = 0; i < count; ++i) {
        m_Progress.SetPos(i);
        SetDlgItemText(IDC_AVI_STATUS, StatusText(i, count));
        PumpWaitingMessages();
        render::Image image;
        const int read = render::ReadImageFile(captures[static_cast<std::size_t>(i)], image);
        // An unreadable picture ends the conversion and isn't skipped; the frames before it are
        // kept.
        if (read != render::kImageOk) {
            ui::CCaptureDib::ShowImagingError(read);
            break;
        }
        if (!open) {
            width = image.width;
            height = image.height;
            // The compressor is known before the file is made: no file is
            // left behind when the choice is cancelled.
            CAviCompression compression(this);
            if (compression.DoModal() != platform::IDOK) {
                ShowAviProblem("Error: AVISaveOptions");
                break;
            }
            if (!m_SoundTrack.empty())
                writer.SetSoundTrack(m_SoundTrack);
            // Cleared so that a value left by some earlier call isn't reported as the cause of
            // this failure.
            errno = 0;
            if (!writer.Open(m_strAviPath, media::VideoContainer::Avi, compression.m_strCodec, width, height,
                             m_nFrameRate)) {
                // Saved at once, since the checks that follow may change errno.
                const int error = errno;
                // The file itself refused, or the encoder: the size or the data.
                const bool fileRefused = !platform::OutputProblem(m_strAviPath).empty() ||
                                         (error != 0 && writer.Problem() == std::strerror(error));
                ShowAviProblem(fileRefused ? "Error: AVIFileOpen, error " + std::to_string(error) + "\n" + writer.Problem()
                                 : "Failure: AVIMakeCompressedStream\n" + writer.Problem());
                break;
            }
            open = true;
        }
        AviFramePixels(image, width, height, frame);
        errno = 0;
        if (!writer.WriteFrame(frame.data(), width)) {
            ShowAviProblem("Error: AVIStreamWrite, error " + std::to_string(errno) + "\n" + writer.Problem());
            break;
        }
        // Tested after the write, so a Cancel taken in at the start of this pass still lets the
        // current picture into the file.
        if (m_bCancelled)
            break;
    }
    // Every way out keeps the frames written so far.
    if (open) {
        // m_nFramesWritten is set only if the file could be finished; otherwise it stays 0 even
        // though frames were written.
        const int written = writer.FramesWritten();
        if (writer.Finish())
            m_nFramesWritten = written;
        else
            ShowAviProblem(writer.Problem());
    }
    // After Cancel the base class has already ended the dialog, so it isn't ended twice.
    if (!m_bCancelled)
        EndDialog(0);
}

}  // namespace publish
