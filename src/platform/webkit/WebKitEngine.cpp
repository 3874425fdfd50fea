// The web view's engine on WebKitGTK: each page is a web view inside a GTK
// off-screen window, whose picture the control copies into its own surface.
// Built as a module the control loads when the first web view is made.
//
// Pages of the program's own files load nothing from the network: a content
// rule blocks every network address until the user opens an http(s) page.
// Files come only through the loader of the program's own scheme: a rule
// blocks file addresses.
#include <gtk/gtk.h>
#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif
#include <webkit2/webkit2.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/WebEngine.h"

namespace {

using platform::WaitFd;
using platform::WebMouse;

// The program's own files are served through a scheme of our own rather than
// as file addresses: the engine's fetch() refuses files, and a page's scripts
// (Ruffle's WebAssembly) need their types.
constexpr const char* kLocalScheme = "pellwick-file";

bool StartsWith(const std::string& text, const char* prefix) {
    return g_ascii_strncasecmp(text.c_str(), prefix, std::strlen(prefix)) == 0;
}

// The type goes by the end of the name, in either case, so "/a/PAGE.HTML" is "text/html". Each
// entry holds its dot, so "xhtml" without one does not match.
const char* ContentType(const std::string& path) {
    static const struct {
        const char* ext;
        const char* type;
    } types[] = {{".html", "text/html"}, {".htm", "text/html"},       {".js", "text/javascript"},
                 {".mjs", "text/javascript"}, {".css", "text/css"},   {".wasm", "application/wasm"},
                 {".swf", "application/x-shockwave-flash"},           {".png", "image/png"},
                 {".jpg", "image/jpeg"}, {".jpeg", "image/jpeg"},     {".gif", "image/gif"},
                 {".svg", "image/svg+xml"}, {".mp3", "audio/mpeg"},   {".wav", "audio/wav"},
                 {".mp4", "video/mp4"}, {".json", "application/json"}, {".xml", "application/xml"},
                 {".txt", "text/plain"}};
    for (const auto& t : types) {
        const std::size_t n = std::strlen(t.ext);
        // The length test comes first: for the path "a" and ".html", 1 - 5 would wrap round and
        // point outside the text.
        if (path.size() >= n && g_ascii_strcasecmp(path.c_str() + path.size() - n, t.ext) == 0)
            return t.type;
    }
    return "application/octet-stream";
}

// Set on each view: the page a request of our scheme comes from.
constexpr const char* kPageKey = "pellwick-page";

// Declared here, defined once the page is known: the control that shows the
// page decides which file a request names.
void ServeLocalFile(WebKitURISchemeRequest* request, gpointer);

// The colon belongs to the test, so "http:" does not cover "https:" and both are asked. Load and
// OnDecidePolicy use this to choose when the network filter comes off; ws and ftp addresses do not
// count here.
bool IsNetworkAddress(const std::string& uri) { return StartsWith(uri, "http:") || StartsWith(uri, "https:"); }

// The default GLib context, run from the program's wait.
class GlibLoop : public platform::LoopSource {
public:
    // The first half of one turn of a GLib loop: prepare and query here, then the program waits on
    // the descriptors, then Dispatch does check and dispatch. Returns the longest wait in
    // milliseconds, 0 when a source is ready already and -1 when GLib sets no limit.
    int Prepare(std::vector<WaitFd>& fds) override {
        GMainContext* context = g_main_context_default();
        // GLib wants the context owned by the thread that prepares and dispatches it. It is
        // acquired once and kept; a failed attempt is made again at the next turn.
        if (!owned_)
            owned_ = g_main_context_acquire(context);
        const bool ready = g_main_context_prepare(context, &priority_);
        gint timeout = -1;
        polled_.resize(16);
        // The query returns how many descriptors there are, even when they did not fit. With 20 of
        // them and room for 16, the first pass grows the list to 20 and the second fills it; with
        // 3, the list is cut to 3 and the loop ends.
        for (;;) {
            const gint n = g_main_context_query(context, priority_, &timeout, polled_.data(),
                                                static_cast<gint>(polled_.size()));
            if (n <= static_cast<gint>(polled_.size())) {
                polled_.resize(static_cast<std::size_t>(n));
                break;
            }
            polled_.resize(static_cast<std::size_t>(n));
        }
        // The list may already hold other sources' descriptors. Ours start here, and Dispatch
        // finds its results by this offset.
        first_ = fds.size();
        for (const GPollFD& p : polled_)
            fds.push_back(WaitFd{p.fd, static_cast<short>(p.events), 0});
        return ready ? 0 : timeout;
    }

    // Needs the list that the last Prepare added to, with its order unchanged: entry first_ + k
    // there belongs to polled_[k].
    void Dispatch(const std::vector<WaitFd>& fds) override {
        for (std::size_t k = 0; k < polled_.size(); ++k)
            polled_[k].revents = first_ + k < fds.size() ? static_cast<gushort>(fds[first_ + k].revents) : 0;
        GMainContext* context = g_main_context_default();
        // Called even when no descriptor reported anything, because the check also finds timeouts
        // that have run out. It uses the priority from Prepare, so less urgent sources wait for a
        // later turn.
        if (g_main_context_check(context, priority_, polled_.data(), static_cast<gint>(polled_.size())))
            g_main_context_dispatch(context);
    }

private:
    bool owned_ = false;
    // Carried from Prepare to Dispatch, as are the two fields below: all three describe one turn
    // and are replaced by the next.
    gint priority_ = 0;
    std::vector<GPollFD> polled_;
    std::size_t first_ = 0;
};

class WebKitEngine;

// One page: the signals of its window and view carry a pointer to it and end up as calls on its
// client. It holds plain references to engine and client, so both must outlive it.
class WebKitPage : public platform::WebPage {
public:
    WebKitPage(WebKitEngine& engine, platform::WebPageClient& client);
    ~WebKitPage() override;
    WebKitPage(const WebKitPage&) = delete;
    WebKitPage& operator=(const WebKitPage&) = delete;

    // A size of zero or less becomes 1. The view's size request is set as well as the window's
    // size, since GTK does not make a window smaller than its contents ask for.
    void Resize(int width, int height) override {
        width = std::max(1, width), height = std::max(1, height);
        gtk_widget_set_size_request(view_, width, height);
        gtk_window_resize(GTK_WINDOW(window_), width, height);
    }
    void Load(const std::string& uriOrPath) override;
    void Reload() override { webkit_web_view_reload(View()); }
    bool GoBack() override {
        if (!webkit_web_view_can_go_back(View()))
            return false;
        webkit_web_view_go_back(View());
        return true;
    }
    bool CanGoBack() const override { return webkit_web_view_can_go_back(View()); }
    std::string Uri() const override {
        const char* uri = webkit_web_view_get_uri(View());
        std::string text = uri ? uri : "";
        // Our own files are file addresses to everybody else.
        if (StartsWith(text, kLocalScheme) && text.size() > std::strlen(kLocalScheme) &&
            text[std::strlen(kLocalScheme)] == ':')
            text = "file" + text.substr(std::strlen(kLocalScheme));
        return text;
    }
    std::string Title() const override {
        const char* title = webkit_web_view_get_title(View());
        return title ? title : "";
    }
    bool Loading() const override { return webkit_web_view_is_loading(View()); }
    void ContentSize(int* width, int* height) const override {
        *width = contentWidth_;
        *height = contentHeight_;
    }
    // Gives the picture as width * height pixels, row by row from the top, each 0x00RRGGBB. On
    // false the arguments are left untouched.
    bool Snapshot(std::vector<std::uint32_t>& pixels, int* width, int* height) override;
    void Mouse(WebMouse kind, int x, int y, int button, unsigned modifiers, int delta) override;
    void Key(bool down, unsigned virtualKey, const std::string& text, unsigned modifiers) override;
    void Focus(bool in) override;
    platform::WebPageClient& Client() const { return client_; }

private:
    WebKitWebView* View() const { return WEBKIT_WEB_VIEW(view_); }
    // Blocks the network for a page of the program's own, lets it through
    // for an address the user opened.
    void AllowNetwork(bool allow);
    void Send(GdkEvent* event);
    static gboolean OnDamage(GtkWidget*, GdkEvent*, gpointer self);
    static void OnLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer self);
    static void OnTitle(GObject*, GParamSpec*, gpointer self);
    static gboolean OnDecidePolicy(WebKitWebView*, WebKitPolicyDecision*, WebKitPolicyDecisionType, gpointer self);
    // A measurement in flight: its page, and the page's token, which outlives it.
    struct Measuring {
        // May point to a page that is gone, so it must not be followed until the token has been
        // found not cancelled.
        WebKitPage* page;
        // A reference of the measurement's own, given back in OnMeasured.
        GCancellable* token;
    };
    static void OnMeasured(GObject* view, GAsyncResult* result, gpointer self);

    WebKitEngine& engine_;
    platform::WebPageClient& client_;
    GtkWidget* window_ = nullptr;
    GtkWidget* view_ = nullptr;
    // True at first because a new view has no network filter yet. The constructor's
    // AllowNetwork(false) therefore sees a change and adds it; starting with false would make that
    // call return early.
    bool networkAllowed_ = true;
    // Zero from the start of a Load until its measurement arrives.
    int contentWidth_ = 0, contentHeight_ = 0;
    // Milliseconds, as given to the last button event; Mouse makes the next one later than this.
    guint lastButtonTime_ = 0;
    // Pending measurements hold this; the page waits for none when it goes.
    GCancellable* cancel_ = nullptr;
};

class WebKitEngine : public platform::WebEngine {
public:
    // Must have succeeded before CreatePage is called: a page takes the context and the filters
    // from here in its constructor. Only a display that cannot be opened makes it fail.
    bool Start(std::string* error) {
        gtk_disable_setlocale();  // the program's number formats stay as they are
        // Keys come from the program, not from X: an X input method would
        // talk to the server about a window that is not there.
        g_setenv("GTK_IM_MODULE", "gtk-im-context-simple", TRUE);
        // The checking form returns FALSE without a display, where gtk_init would end the process.
        if (!gtk_init_check(nullptr, nullptr)) {
            *error = "GTK cannot open the display";
            return false;
        }
#ifdef GDK_WINDOWING_X11
        // GTK ends the process on any failed X request of its own connection;
        // one about the off-screen windows is no reason to lose the user's work.
        if (GDK_IS_X11_DISPLAY(gdk_display_get_default()))
            gdk_x11_display_error_trap_push(gdk_display_get_default());
#endif
        // Ephemeral: cookies, caches and storage of the pages stay in memory and are gone with the
        // process. The context keeps its own reference, so ours is dropped at once.
        WebKitWebsiteDataManager* data = webkit_website_data_manager_new_ephemeral();
        context_ = webkit_web_context_new_with_website_data_manager(data);
        g_object_unref(data);
        webkit_web_context_set_cache_model(context_, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
        // One handler serves all pages of this context; it finds the page that asked through the
        // pointer stored on the view.
        webkit_web_context_register_uri_scheme(context_, kLocalScheme, ServeLocalFile, nullptr, nullptr);
        WebKitSecurityManager* security = webkit_web_context_get_security_manager(context_);
        // Local keeps pages from the network from reaching our files, secure keeps the engine from
        // treating them as insecure content, and CORS-enabled lets scripts fetch them across
        // origins.
        webkit_security_manager_register_uri_scheme_as_local(security, kLocalScheme);
        webkit_security_manager_register_uri_scheme_as_secure(security, kLocalScheme);
        webkit_security_manager_register_uri_scheme_as_cors_enabled(security, kLocalScheme);
        // Pages get a language tag they can use: the "C" locale is none.
        const std::string language = PageLanguage();
        const gchar* languages[] = {language.c_str(), nullptr};
        webkit_web_context_set_preferred_languages(context_, languages);
        // Runs the GLib context until the rules are ready, so this call can take a moment and
        // other GLib sources may run inside it.
        CompileFilters();
        return true;
    }

    // The caller owns the page and must let it go before the engine: the page's destructor still
    // writes to the engine's count.
    std::unique_ptr<platform::WebPage> CreatePage(platform::WebPageClient& client) override {
        return std::make_unique<WebKitPage>(*this, client);
    }
    platform::LoopSource& Loop() override { return loop_; }
    // Runs what is ready without waiting. The limit of 100 turns gives control back to the caller
    // even when a page, such as an animated one, keeps producing work.
    void RunPending() override {
        for (int k = 0; k < 100 && g_main_context_iteration(nullptr, FALSE); ++k) {
        }
    }
    int PageCount() const override { return pages_; }

    WebKitWebContext* Context() const { return context_; }
    WebKitUserContentFilter* LocalOnlyFilter() const { return filter_; }
    WebKitUserContentFilter* NoFilesFilter() const { return noFiles_; }
    // Raised and lowered by the pages themselves, in their constructor and destructor.
    int pages_ = 0;

private:
    // "de_DE.UTF-8" as "de-DE"; English where the locale names no language.
    static std::string PageLanguage() {
        // GLib lists the names in order of preference, ending with null; the first one that names
        // a language is taken.
        for (const gchar* const* name = g_get_language_names(); *name; ++name) {
            std::string tag = *name;
            // Cuts off the character set and the variant: "de_DE.UTF-8" and "de_DE@euro" both
            // leave "de_DE". A name with neither is kept whole.
            tag = tag.substr(0, tag.find_first_of(".@"));
            if (tag.empty() || tag == "C" || tag == "POSIX")
                continue;
            std::replace(tag.begin(), tag.end(), '_', '-');
            return tag;
        }
        return "en-US";
    }

    // The two rule sets are separate because they live differently: the file rule is added to each
    // page for good, while the network rule is added and removed by AllowNetwork.
    void CompileFilters() {
        gchar* folder = g_build_filename(g_get_user_cache_dir(), "pellwick", "content-filters", nullptr);
        WebKitUserContentFilterStore* store = webkit_user_content_filter_store_new(folder);
        g_free(folder);
        filter_ = CompileFilter(store, "local-only",
                                R"([{"trigger":{"url-filter":"^https?:"},"action":{"type":"block"}},)"
                                R"({"trigger":{"url-filter":"^wss?:"},"action":{"type":"block"}},)"
                                R"({"trigger":{"url-filter":"^ftp:"},"action":{"type":"block"}}])");
        // Files reach a page only through the loader of our scheme, which
        // keeps each page to its folders.
        noFiles_ = CompileFilter(store, "no-file-addresses",
                                 R"([{"trigger":{"url-filter":"^file:"},"action":{"type":"block"}}])");
        g_object_unref(store);
    }

    // Makes a blocking call of WebKit's asynchronous save by running the default context until the
    // callback has come. The caller owns the filter returned; null means that the rules did not
    // compile or the time ran out, and the users of the filters test for it.
    static WebKitUserContentFilter* CompileFilter(WebKitUserContentFilterStore* store, const char* name,
                                                  const char* rules) {
        // The bytes are not copied, so the rules must be text that lasts, such as the literals
        // passed above.
        GBytes* bytes = g_bytes_new_static(rules, std::strlen(rules));
        // On the heap: a compilation that outlasts the wait below still
        // reports, and then finds the wait given up rather than a gone frame.
        struct Wait {
            WebKitUserContentFilter* filter = nullptr;
            bool done = false;
            // Decides who deletes the record: the callback when this is set, otherwise the waiting
            // function. Both run on the same thread, so the flags need no lock.
            bool abandoned = false;
        };
        auto* wait = new Wait;
        webkit_user_content_filter_store_save(
            store, name, bytes, nullptr,
            [](GObject* source, GAsyncResult* result, gpointer data) {
                auto* w = static_cast<Wait*>(data);
                // No error is asked for; a failed save simply leaves the filter null, with done
                // still set.
                w->filter = webkit_user_content_filter_store_save_finish(WEBKIT_USER_CONTENT_FILTER_STORE(source),
                                                                         result, nullptr);
                w->done = true;
                // Nobody will collect the result any more, so the filter's reference is released
                // here along with the record.
                if (w->abandoned) {
                    if (w->filter)
                        webkit_user_content_filter_unref(w->filter);
                    delete w;
                }
            },
            wait);
        // A few milliseconds; the view is of no use before it anyway. The
        // loop does not block, so that the limit holds when nothing comes.
        const gint64 end = g_get_monotonic_time() + 10 * G_USEC_PER_SEC;
        while (!wait->done && g_get_monotonic_time() < end) {
            // Sleeps a millisecond only when nothing was ready, so that the wait neither spins nor
            // slows down a busy loop.
            if (!g_main_context_iteration(nullptr, FALSE))
                g_usleep(1000);
        }
        g_bytes_unref(bytes);
        // The record must stay alive on this path, since the save is still running and holds a
        // pointer to it.
        if (!wait->done) {
            wait->abandoned = true;
            return nullptr;
        }
        WebKitUserContentFilter* filter = wait->filter;
        delete wait;
        return filter;
    }

    GlibLoop loop_;
    WebKitWebContext* context_ = nullptr;
    WebKitUserContentFilter* filter_ = nullptr;
    WebKitUserContentFilter* noFiles_ = nullptr;
};

WebKitPage::WebKitPage(WebKitEngine& engine, platform::WebPageClient& client) : engine_(engine), client_(client) {
    cancel_ = g_cancellable_new();
    window_ = gtk_offscreen_window_new();
    WebKitSettings* settings = webkit_settings_new();
    // The picture is read back from the off-screen window: drawn by the CPU.
    webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    webkit_settings_set_enable_developer_extras(settings, FALSE);
    webkit_settings_set_allow_file_access_from_file_urls(settings, TRUE);
    webkit_settings_set_media_playback_requires_user_gesture(settings, FALSE);
    // The pages' console on the program's output, for finding a page's faults.
    if (g_getenv("PELLWICK_WEB_CONSOLE"))
        webkit_settings_set_enable_write_console_messages_to_stdout(settings, TRUE);
    // The file rule is in the manager before the view exists, so that it holds from the view's
    // very first request.
    WebKitUserContentManager* content = webkit_user_content_manager_new();
    if (WebKitUserContentFilter* noFiles = engine.NoFilesFilter())
        webkit_user_content_manager_add_filter(content, noFiles);
    // The view is built through g_object_new because its context can only be given at
    // construction.
    view_ = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", engine.Context(), "settings", settings,
                                    "user-content-manager", content, nullptr));
    g_object_unref(settings);
    g_object_unref(content);
    // The window takes over the view here, which is why the destructor destroys only the window.
    gtk_container_add(GTK_CONTAINER(window_), view_);
    // ServeLocalFile gets from a request to its view and from there, by this pointer, to the page
    // and its client.
    g_object_set_data(G_OBJECT(view_), kPageKey, this);
    g_signal_connect(window_, "damage-event", G_CALLBACK(OnDamage), this);
    g_signal_connect(view_, "load-changed", G_CALLBACK(OnLoadChanged), this);
    g_signal_connect(view_, "notify::title", G_CALLBACK(OnTitle), this);
    g_signal_connect(view_, "decide-policy", G_CALLBACK(OnDecidePolicy), this);
    AllowNetwork(false);
    // Showing the window also realizes the view. Without that there is no GdkWindow, and Mouse and
    // Key would drop their events.
    gtk_widget_show_all(window_);
    ++engine_.pages_;
}

// The order matters. The token is cancelled first, so that a measurement still under way leaves
// the page alone when it reports. The signals go before loading is stopped, because stopping
// raises load signals that would otherwise reach the client from a half-destroyed page.
WebKitPage::~WebKitPage() {
    g_cancellable_cancel(cancel_);
    g_object_unref(cancel_);
    g_signal_handlers_disconnect_by_data(window_, this);
    g_signal_handlers_disconnect_by_data(view_, this);
    // A file request that arrives from now on finds no page and is refused.
    g_object_set_data(G_OBJECT(view_), kPageKey, nullptr);
    webkit_web_view_stop_loading(View());
    gtk_widget_destroy(window_);
    --engine_.pages_;
}

void WebKitPage::AllowNetwork(bool allow) {
    // Keeps the filter from being added twice or removed when it is not there.
    if (allow == networkAllowed_)
        return;
    // Recorded before the filter is looked at, because OnDecidePolicy goes by this flag whether or
    // not there is a filter.
    networkAllowed_ = allow;
    WebKitUserContentManager* content = webkit_web_view_get_user_content_manager(View());
    WebKitUserContentFilter* filter = engine_.LocalOnlyFilter();
    if (!filter)
        return;
    if (allow)
        webkit_user_content_manager_remove_filter(content, filter);
    else
        webkit_user_content_manager_add_filter(content, filter);
}

void WebKitPage::Load(const std::string& uriOrPath) {
    std::string uri = uriOrPath;
    if (!uriOrPath.empty() && uriOrPath[0] == '/') {
        // Escapes characters that an address cannot hold. When it fails it returns null, and the
        // text is loaded as it was given.
        gchar* made = g_filename_to_uri(uriOrPath.c_str(), nullptr, nullptr);
        if (made) {
            uri = made;
            g_free(made);
        }
    }
    if (StartsWith(uri, "file:"))
        uri = kLocalScheme + uri.substr(4);
    // The size of the document before must not be taken for that of the new one.
    contentWidth_ = contentHeight_ = 0;
    // Set before the load begins, so that the page's first request already meets the right rules.
    AllowNetwork(IsNetworkAddress(uri));
    webkit_web_view_load_uri(View(), uri.c_str());
}

// Answers each request exactly once, with the file's contents or with an error. The client turns
// the requested path into a file name; an empty name means refusal, with the reason in problem.
void ServeLocalFile(WebKitURISchemeRequest* request, gpointer) {
    WebKitWebView* view = webkit_uri_scheme_request_get_web_view(request);
    auto* page = view ? static_cast<WebKitPage*>(g_object_get_data(G_OBJECT(view), kPageKey)) : nullptr;
    const char* path = webkit_uri_scheme_request_get_path(request);
    std::string problem = "No page asked for this file.";
    const std::string file = page && path ? page->Client().LocalFile(path, &problem) : std::string();
    gchar* contents = nullptr;
    gsize length = 0;
    GError* error = nullptr;
    // For an empty name the read is skipped and error stays null; that is how the next line tells
    // a refusal from a failed read.
    if (file.empty() || !g_file_get_contents(file.c_str(), &contents, &length, &error)) {
        GError* refused = error ? error : g_error_new_literal(G_IO_ERROR, G_IO_ERROR_PERMISSION_DENIED, problem.c_str());
        webkit_uri_scheme_request_finish_error(request, refused);
        g_error_free(refused);
        return;
    }
    // The stream takes over the contents and frees them with g_free when it ends, so there is no
    // g_free here.
    GInputStream* stream = g_memory_input_stream_new_from_data(contents, static_cast<gssize>(length), g_free);
    // The type goes by the file the client chose, not by the path the page asked for.
    webkit_uri_scheme_request_finish(request, stream, static_cast<gint64>(length), ContentType(file));
    g_object_unref(stream);
}

// Only reports that the picture is out of date; the pixels are copied when Snapshot is called.
// FALSE lets GTK go on handling the event.
gboolean WebKitPage::OnDamage(GtkWidget*, GdkEvent*, gpointer self) {
    static_cast<WebKitPage*>(self)->client_.FrameChanged();
    return FALSE;
}

// The start is passed on at once, but the finish only after a detour: this asks the document for
// its size, and OnMeasured then tells the client.
void WebKitPage::OnLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer self) {
    auto* page = static_cast<WebKitPage*>(self);
    if (event == WEBKIT_LOAD_STARTED)
        page->client_.LoadStarted();
    if (event != WEBKIT_LOAD_FINISHED)
        return;
    // The document's size first, so that the page is complete with it.
    webkit_web_view_evaluate_javascript(
        view, "[document.documentElement.scrollWidth, document.documentElement.scrollHeight]", -1, nullptr,
        nullptr, page->cancel_, OnMeasured, new Measuring{page, G_CANCELLABLE(g_object_ref(page->cancel_))});
}

void WebKitPage::OnMeasured(GObject* view, GAsyncResult* result, gpointer data) {
    // Takes over the record made in OnLoadChanged, so every way out of here frees it.
    std::unique_ptr<Measuring> measuring(static_cast<Measuring*>(data));
    GError* error = nullptr;
    JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, &error);
    // Only the page's own end cancels its token: a measurement that failed
    // otherwise (the next navigation replaced the document) still ends its
    // load, or the view would count it as loading for good.
    const bool gone = g_cancellable_is_cancelled(measuring->token);
    g_object_unref(measuring->token);
    if (gone) {
        if (value)
            g_object_unref(value);
        if (error)
            g_error_free(error);
        return;
    }
    // Only past the check above is it certain that the page still exists.
    WebKitPage* self = measuring->page;
    // A document of 800 by 1200 answers [800, 1200]. Without such an array the sizes keep their
    // values, zero after a Load.
    if (value && jsc_value_is_array(value)) {
        JSCValue* w = jsc_value_object_get_property_at_index(value, 0);
        JSCValue* h = jsc_value_object_get_property_at_index(value, 1);
        self->contentWidth_ = jsc_value_to_int32(w);
        self->contentHeight_ = jsc_value_to_int32(h);
        g_object_unref(w);
        g_object_unref(h);
    }
    if (value)
        g_object_unref(value);
    if (error)
        g_error_free(error);
    // Comes after the sizes are stored, so that a client asking for ContentSize in this call gets
    // the new ones.
    self->client_.LoadFinished(self->Uri());
}

void WebKitPage::OnTitle(GObject*, GParamSpec*, gpointer self) {
    auto* page = static_cast<WebKitPage*>(self);
    page->client_.TitleChanged(page->Title());
}

// TRUE means the decision was made here, FALSE leaves it to WebKit, which then goes ahead with the
// navigation.
gboolean WebKitPage::OnDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                    gpointer self) {
    // The other kind, about responses, is no navigation decision, and the cast below would not fit
    // it.
    if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION)
        return FALSE;
    auto* page = static_cast<WebKitPage*>(self);
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const char* target = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    const std::string uri = target ? target : "";
    if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
        // No second window: a link meant for one opens here when the user followed it.
        webkit_policy_decision_ignore(decision);
        // Load sets the network rule for the new address itself. Without a user's gesture the
        // request is dropped.
        if (webkit_navigation_action_is_user_gesture(action))
            page->Load(uri);
        return TRUE;
    }
    if (!IsNetworkAddress(uri) || page->networkAllowed_)
        return FALSE;
    // A page of the program's own going to the network: only when the user
    // followed a link, never by itself.
    if (!webkit_navigation_action_is_user_gesture(action)) {
        webkit_policy_decision_ignore(decision);
        return TRUE;
    }
    // Lifts the rule before the navigation goes on, or its own request would be blocked. It stays
    // lifted until Load is given an address that is not http(s).
    page->AllowNetwork(true);
    return FALSE;
}

// Copies through an image of known format, since the window's surface may be of another kind. That
// surface belongs to the window and is not destroyed here.
bool WebKitPage::Snapshot(std::vector<std::uint32_t>& pixels, int* width, int* height) {
    cairo_surface_t* surface = gtk_offscreen_window_get_surface(GTK_OFFSCREEN_WINDOW(window_));
    if (!surface)
        return false;
    GtkAllocation a;
    gtk_widget_get_allocation(view_, &a);
    const int w = std::max(1, a.width), h = std::max(1, a.height);
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(image);
    // White goes underneath, so that parts the page leaves transparent do not come out black.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    // Cairo may hold back drawing until it is flushed; only then may the memory be read directly.
    cairo_surface_flush(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    // Bytes from one row to the next, which may be more than w * 4. The result has no such gaps:
    // at width 300, the pixel x = 5, y = 2 lands at index 605.
    const int stride = cairo_image_surface_get_stride(image);
    pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x)
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] =
                row[x] & 0xFFFFFFu;
    }
    cairo_surface_destroy(image);
    *width = w;
    *height = h;
    return true;
}

// The bits are 1 for Shift, 2 for Control and 4 for Alt, so 5 gives Shift and Alt. Other bits are
// ignored.
guint ModifierState(unsigned modifiers) {
    guint state = 0;
    if (modifiers & 1)
        state |= GDK_SHIFT_MASK;
    if (modifiers & 2)
        state |= GDK_CONTROL_MASK;
    if (modifiers & 4)
        state |= GDK_MOD1_MASK;
    return state;
}

// Takes over the event and frees it, which also drops the reference to the window that the callers
// took for it. GTK 3 expects a device on input events, so the seat's keyboard or pointer is filled
// in.
void WebKitPage::Send(GdkEvent* event) {
    GdkDisplay* display = gtk_widget_get_display(view_);
    GdkSeat* seat = gdk_display_get_default_seat(display);
    gdk_event_set_device(event, event->type == GDK_KEY_PRESS || event->type == GDK_KEY_RELEASE
                                    ? gdk_seat_get_keyboard(seat)
                                    : gdk_seat_get_pointer(seat));
    gtk_widget_event(view_, event);
    gdk_event_free(event);
}

void WebKitPage::Mouse(WebMouse kind, int x, int y, int button, unsigned modifiers, int delta) {
    GdkWindow* target = gtk_widget_get_window(view_);
    if (!target)
        return;
    // GLib counts microseconds and GDK wants milliseconds in 32 bits, so the value wraps after
    // about 49 days.
    const guint32 time = static_cast<guint32>(g_get_monotonic_time() / 1000);
    guint state = ModifierState(modifiers);
    GdkEvent* event = nullptr;
    switch (kind) {
    case WebMouse::Move:
        event = gdk_event_new(GDK_MOTION_NOTIFY);
        event->motion.window = GDK_WINDOW(g_object_ref(target));
        event->motion.x = x, event->motion.y = y;
        // An off-screen window has no place on the screen, so the view's coordinates serve as root
        // coordinates too.
        event->motion.x_root = x, event->motion.y_root = y;
        event->motion.time = time;
        // For a move, button tells which one is held; the page needs it to see a drag, such as
        // selecting text.
        event->motion.state = state | (button == 1 ? GDK_BUTTON1_MASK : 0);
        break;
    case WebMouse::Down:
    case WebMouse::DoubleClick:
    case WebMouse::Up:
        if (kind == WebMouse::DoubleClick) {
            // GTK wants a press, then the double press.
            Mouse(WebMouse::Down, x, y, button, modifiers, 0);
        }
        event = gdk_event_new(kind == WebMouse::Up ? GDK_BUTTON_RELEASE
                              : kind == WebMouse::Down ? GDK_BUTTON_PRESS
                                                       : GDK_2BUTTON_PRESS);
        event->button.window = GDK_WINDOW(g_object_ref(target));
        event->button.x = x, event->button.y = y;
        event->button.x_root = x, event->button.y_root = y;
        event->button.button = static_cast<guint>(button);
        // Makes every button event later than the last. The two presses of a double click often
        // fall in the same millisecond: the first at 5000 gives the second 5001.
        event->button.time = std::max(time, lastButtonTime_ + 1);
        lastButtonTime_ = event->button.time;
        // GDK's state is the one just before the event: at a release the left button still counts
        // as held, at a press it does not yet.
        event->button.state = state | (kind == WebMouse::Up && button == 1 ? GDK_BUTTON1_MASK : 0);
        break;
    case WebMouse::Wheel:
        event = gdk_event_new(GDK_SCROLL);
        event->scroll.window = GDK_WINDOW(g_object_ref(target));
        event->scroll.x = x, event->scroll.y = y;
        event->scroll.x_root = x, event->scroll.y_root = y;
        event->scroll.time = time;
        event->scroll.state = state;
        event->scroll.direction = delta > 0 ? GDK_SCROLL_UP : GDK_SCROLL_DOWN;
        // One scroll event stands for one step. A delta of 3 sends two single steps from here and
        // the event made above as the third; the inner calls have a delta of 1 or -1 and do not
        // repeat.
        for (int k = 1; k < std::abs(delta); ++k)
            Mouse(WebMouse::Wheel, x, y, button, modifiers, delta > 0 ? 1 : -1);
        break;
    case WebMouse::Leave:
        event = gdk_event_new(GDK_LEAVE_NOTIFY);
        event->crossing.window = GDK_WINDOW(g_object_ref(target));
        event->crossing.x = x, event->crossing.y = y;
        event->crossing.time = time;
        event->crossing.mode = GDK_CROSSING_NORMAL;
        event->crossing.detail = GDK_NOTIFY_ANCESTOR;
        break;
    }
    if (event)
        Send(event);
}

// Translates Windows virtual-key codes into GDK key values. 0 means no counterpart, and Key then
// sends nothing.
guint KeyvalOf(unsigned vk) {
    switch (vk) {
    case 0x08: return GDK_KEY_BackSpace;
    case 0x09: return GDK_KEY_Tab;
    case 0x0D: return GDK_KEY_Return;
    case 0x1B: return GDK_KEY_Escape;
    case 0x20: return GDK_KEY_space;
    case 0x21: return GDK_KEY_Page_Up;
    case 0x22: return GDK_KEY_Page_Down;
    case 0x23: return GDK_KEY_End;
    case 0x24: return GDK_KEY_Home;
    case 0x25: return GDK_KEY_Left;
    case 0x26: return GDK_KEY_Up;
    case 0x27: return GDK_KEY_Right;
    case 0x28: return GDK_KEY_Down;
    case 0x2D: return GDK_KEY_Insert;
    case 0x2E: return GDK_KEY_Delete;
    case 0x10: return GDK_KEY_Shift_L;
    case 0x11: return GDK_KEY_Control_L;
    case 0x12: return GDK_KEY_Alt_L;
    default:
        // Both sets number the function keys in a row: 0x74 is F1 + 4, which is F5.
        if (vk >= 0x70 && vk <= 0x7B)
            return GDK_KEY_F1 + (vk - 0x70);
        // Virtual keys for letters are the capitals, but an unshifted key has the small letter's
        // value: Ctrl+A arrives as 'A' and is sent as 'a' with Control in the state.
        if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z'))
            return gdk_unicode_to_keyval(g_unichar_tolower(vk));
        return 0;
    }
}

// Text wins over the virtual key, since it already reflects the keyboard layout and Shift. Only
// its first character is sent.
void WebKitPage::Key(bool down, unsigned virtualKey, const std::string& text, unsigned modifiers) {
    GdkWindow* target = gtk_widget_get_window(view_);
    if (!target)
        return;
    guint keyval = 0;
    if (!text.empty()) {
        const gunichar c = g_utf8_get_char_validated(text.c_str(), static_cast<gssize>(text.size()));
        // The two values GLib returns for invalid and for incomplete UTF-8; neither is a
        // character.
        if (c == static_cast<gunichar>(-1) || c == static_cast<gunichar>(-2))
            return;
        keyval = gdk_unicode_to_keyval(c);
    } else {
        keyval = KeyvalOf(virtualKey);
    }
    if (!keyval)
        return;
    GdkEvent* event = gdk_event_new(down ? GDK_KEY_PRESS : GDK_KEY_RELEASE);
    event->key.window = GDK_WINDOW(g_object_ref(target));
    event->key.time = static_cast<guint32>(g_get_monotonic_time() / 1000);
    event->key.state = ModifierState(modifiers);
    event->key.keyval = keyval;
    GdkKeymapKey* keys = nullptr;
    gint count = 0;
    // Looks up a physical key that produces this value, as the page's scripts can see the key code
    // too. The first match is taken; without one the code and group stay 0 and the event is still
    // sent.
    if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(gtk_widget_get_display(view_)), keyval, &keys,
                                          &count) &&
        count > 0) {
        event->key.hardware_keycode = static_cast<guint16>(keys[0].keycode);
        event->key.group = static_cast<guint8>(keys[0].group);
    }
    g_free(keys);
    Send(event);
}

void WebKitPage::Focus(bool in) {
    // Makes the view the focus widget of its window first, so that the event below reaches a
    // widget that can show a caret and take keys.
    if (in)
        gtk_widget_grab_focus(view_);
    GdkWindow* target = gtk_widget_get_window(view_);
    if (!target)
        return;
    // To the view only: the off-screen window's own focus handling asks
    // the X server about a window it does not have.
    GdkEvent* event = gdk_event_new(GDK_FOCUS_CHANGE);
    event->focus_change.window = GDK_WINDOW(g_object_ref(target));
    event->focus_change.in = in;
    gdk_event_set_device(event, gdk_seat_get_keyboard(gdk_display_get_default_seat(gtk_widget_get_display(view_))));
    // Unlike Send, this also updates the widget's own record of having the focus. The event stays
    // ours and is freed below.
    gtk_widget_send_focus_change(view_, event);
    gdk_event_free(event);
}

}  // namespace

// The module's entry point, with C linkage and default visibility so that it can be looked up by
// its plain name. The caller owns the engine; null means that Start failed and has written the
// reason to error, which must not be null.
extern "C" __attribute__((visibility("default"))) platform::WebEngine* pellwick_create_web_engine(std::string* error) {
    auto* engine = new WebKitEngine;
    if (!engine->Start(error)) {
        delete engine;
        return nullptr;
    }
    return engine;
}
