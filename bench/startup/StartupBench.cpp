// The program's start-up, from its launch to its main window shown (as its
// window tree reports it), on a private Xvfb. Two sides: with the web
// engine's module where the program finds it, and with no engine at all.
// The engine is loaded with the first web view, never at start: the two
// must take the same time, and the started program must not have mapped
// the engine. The table gives wall times; a ratio near 1 is the goal.
// The welcome window that every start-up shows is a page and so loads the
// engine: both sides run from a program folder without its page, which
// leaves that window out, and the welcome window's own time is given apart.
//
//   startup_bench [rounds]
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "../common/Processes.h"
#include "../common/Rounds.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A child started with extra environment entries; killed when dropped.
class Child {
public:
    Child(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv, int keepFd = -1) {
        // The extra entries take the place of inherited ones of their name:
        // the first of two is the one a program reads.
        auto named = [](const std::string& entry, const std::string& other) {
            const size_t equals = other.find('=');
            return equals != std::string::npos && entry.compare(0, equals + 1, other, 0, equals + 1) == 0;
        };
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e)
            if (std::none_of(extraEnv.begin(), extraEnv.end(), [&](const std::string& x) { return named(*e, x); }))
                env.emplace_back(*e);
        env.insert(env.end(), extraEnv.begin(), extraEnv.end());
        std::vector<char*> envp;
        for (auto& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        if (keepFd >= 0)
            posix_spawn_file_actions_adddup2(&actions, keepFd, 3);
        std::vector<char*> args = bench::ArgumentVector(argv);
        if (posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), envp.data()) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        if (pid_ <= 0)
            return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    pid_t Pid() const { return pid_; }
    bool Running() const { return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }

private:
    pid_t pid_ = -1;
};

// Whether the tree file shows a visible top-level window of the program.
bool MainWindowShown(const fs::path& tree) {
    std::ifstream in(tree);
    if (!in)
        return false;
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object() || !json.contains("windows") || !json["windows"].is_array())
        return false;
    for (const auto& w : json["windows"])
        if (w.value("visible", false) && w.value("title", std::string()).find("Pellwick") != std::string::npos)
            return true;
    return false;
}

bool MapsWebEngine(pid_t pid) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find("webkit") != std::string::npos || line.find("libgtk") != std::string::npos)
            return true;
    return false;
}

struct Run {
    double seconds = -1;  // negative: the window never showed
    bool engineMapped = false;
};

Run StartOnce(const std::string& display, const fs::path& home, const fs::path& programFolder, bool withEngine) {
    fs::remove_all(home);
    fs::create_directories(home / "config/pellwick");
    // The settings of a user past the first-start questions and tips.
    std::ofstream(home / "config/pellwick/registry.reg")
        << "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Pellwick]\n"
           "\"bDontAskGuideWizard\"=dword:00000001\n\"bDontAskSkillLevel\"=dword:00000001\n\n"
           "[HKEY_CURRENT_USER\\Software\\HarrowfieldDesigns\\Pellwick\\Tip]\n\"StartUp\"=dword:00000001\n";
    const fs::path tree = home / "ui-tree.json";
    std::vector<std::string> env = {"DISPLAY=" + display, "XDG_CONFIG_HOME=" + (home / "config").string(),
                                    "XDG_DATA_HOME=" + (home / "data").string(), "PELLWICK_UI_TREE=" + tree.string(),
                                    "PELLWICK_HOME=" + programFolder.string()};
    if (!withEngine)
        env.push_back("PELLWICK_WEB_ENGINE=" + (home / "no-engine.so").string());
    Run run;
    const auto start = bench::Clock::now();
    Child program({PELLWICK_PROGRAM}, env);
    while (program.Running() && bench::SecondsSince(start) < 60) {
        if (MainWindowShown(tree)) {
            run.seconds = bench::SecondsSince(start);
            run.engineMapped = MapsWebEngine(program.Pid());
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return run;
}

// The program's folder as links to its entries, all but the welcome page.
bool ProgramFolderWithoutIntro(const fs::path& folder) {
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder, ec);
    for (const auto& entry : fs::directory_iterator(PELLWICK_RESOURCE_DIR, ec))
        if (entry.path().filename() != "intro.html")
            fs::create_symlink(entry.path(), folder / entry.path().filename(), ec);
    return !ec && fs::exists(folder / "Bin");
}

// A private X server; its display name, empty when none could start.
std::string StartXvfb(std::unique_ptr<Child>& server) {
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    server = std::make_unique<Child>(
        std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
        std::vector<std::string>{}, fds[1]);
    close(fds[1]);
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    return number.empty() ? std::string() : ":" + number;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    std::unique_ptr<Child> server;
    const std::string display = StartXvfb(server);
    if (display.empty()) {
        std::fprintf(stderr, "startup_bench: Xvfb could not start (Debian package xvfb)\n");
        return 1;
    }
    const fs::path home = fs::temp_directory_path() / ("pellwick-startup-" + std::to_string(getpid()));
    const fs::path noIntro = fs::temp_directory_path() / ("pellwick-startup-folder-" + std::to_string(getpid()));
    if (!ProgramFolderWithoutIntro(noIntro)) {
        std::fprintf(stderr, "startup_bench: cannot lay out a program folder from %s\n", PELLWICK_RESOURCE_DIR);
        return 1;
    }
    bool failed = false, mapped = false;
    auto side = [&](bool withEngine) {
        return [&, withEngine] {
            const Run run = StartOnce(display, home, noIntro, withEngine);
            failed |= run.seconds < 0;
            mapped |= run.engineMapped;
            return run.seconds;
        };
    };
    const auto series = bench::Interleave(rounds, {side(true), side(false)});
    // The whole start-up as a user has it, its welcome page in the engine.
    bench::Series welcome;
    for (int r = 0; r < rounds && !failed; ++r) {
        const Run run = StartOnce(display, home, PELLWICK_RESOURCE_DIR, true);
        failed |= run.seconds < 0;
        welcome.times.push_back(run.seconds);
    }
    fs::remove_all(home);
    fs::remove_all(noIntro);
    if (failed) {
        std::fprintf(stderr, "startup_bench: the main window did not show within 60 s\n");
        return 1;
    }
    const bench::Ratios ratios(series[0], series[1]);
    std::printf("start-up to the main window, %d rounds   median s   min s\n", rounds);
    std::printf("  web engine at hand                     %8.3f %7.3f\n", series[0].Median(), series[0].Min());
    std::printf("  no web engine                          %8.3f %7.3f\n", series[1].Median(), series[1].Min());
    std::printf("  ratio (goal: 1)                        %8.3f %7.3f\n", ratios.Median(), ratios.Min());
    std::printf("  with the welcome page in the engine    %8.3f %7.3f\n", welcome.Median(), welcome.Min());
    std::printf("  engine mapped at start: %s\n", mapped ? "yes" : "no");
    bench::PrintGoal("start-up with / without the web engine", "the same (ratio at most 1.1)",
                     bench::Fixed(ratios.Median(), 3) + (mapped ? ", mapped" : ""), !mapped && ratios.Median() <= 1.1);
    return mapped ? 1 : 0;
}
