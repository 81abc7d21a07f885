#include "form_sweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "core/http_request.h"
#include "kit/window.h"
#include "standin/demo_data.h"
#include "ui/dialog_frame.h"

namespace sweep {
namespace {

// The longest a gesture may hold the program on the virtual clock: one request's whole time-out.
constexpr std::int64_t kGestureBudgetMs = core::kHttpTotalTimeoutSeconds * 1000;
// Rows of a list whose every cell is clicked; the lists of the stand-in show at most 12 a page.
constexpr int kRowsClicked = 12;
// Rows whose cells are clicked again after the window's own gestures reloaded the list badly.
constexpr int kRowsClickedAfterReloads = 2;
// Openings of each window under bad replies: one per variant of a kind that has at most this many.
constexpr int kOpeningsPerForm = 8;
// A round stops after this many failures; the first ones tell the story.
constexpr int kFailuresPerRound = 5;

std::string Sample(const kit::Form& form, const char* key) {
    const auto found = form.samples().find(key);
    return found == form.samples().end() ? std::string() : found->second;
}

// A form counts as an agent's when its role sample says so or its name ends in ".agent" after at
// least one character: "x.agent" qualifies, ".agent" alone does not.
bool IsAgentForm(const kit::Form& form) {
    const std::string& name = form.name();
    const std::string suffix = ".agent";
    return Sample(form, ui::kSampleRole) == "agent" ||
           (name.size() > suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0);
}

std::string_view DemoUser(core::Role role) {
    return role == core::Role::Developer ? standin::kDemoDeveloperUser : standin::kDemoAgentUser;
}

core::LoginReply LogIn(core::ClientState& state, core::Role role) {
    return core::RequestLogin(
        state, role, DemoUser(role),
        role == core::Role::Developer ? standin::kDemoDeveloperPassword : standin::kDemoAgentPassword);
}

// The start of a reply, for a failure message.
std::string Shown(const std::string& bytes) {
    // At most 40 bytes, with control bytes blanked so that a failure message stays on one line.
    std::string shown = bytes.substr(0, 40);
    for (char& c : shown) {
        // The cast keeps bytes of 0x80 and above (GBK, UTF-8) as they are; as plain char they
        // would be negative and be blanked too.
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    }
    // A reply of up to 40 bytes is shown whole; a 100-byte one shows its first 40 bytes, "..." and
    // "(100 bytes)".
    if (bytes.size() <= shown.size()) return "\"" + shown + "\"";
    return "\"" + shown + "...\" (" + std::to_string(bytes.size()) + " bytes)";
}

}  // namespace

// The state of one Run, shared by every opening and gesture of both phases.
struct FormSweep::Round {
    std::string form;
    const BadReplyKind& kind;
    core::Role role;                   // the login the window opens under
    std::string reply;                 // which reply of the kind was handed out last
    std::optional<int> pinnedTurn;     // the variant every reply is, while it is set
    bool firstReplyOfOpening = false;  // the next opening's first request gets the kind's own
    std::set<std::string> formsSweptOnce;
    int failures = 0;

    bool stopped() const { return failures >= kFailuresPerRound; }
    void Fail(const std::string& what, const std::string& why) {
        // Failures past the limit are dropped without a message.
        if (stopped()) return;
        ++failures;
        ADD_FAILURE() << form << ", every page answering " << kind.name << " (" << reply << "), " << what
                      << ": " << why;
    }
};

// The store is copied after both logins, so every restore in OpenForm puts it back as it stood
// with both operators logged in.
FormSweep::FormSweep(testing_support::ConsoleDriver& driver) : d_(driver) {
    developer_ = LogIn(d_.state(), core::Role::Developer);
    agent_ = LogIn(d_.state(), core::Role::Agent);
    d_.standin().service().store().With([this](standin::StoreData& data) { demoData_ = data; });
}

std::size_t FormSweep::repliesHandedOut(const BadReplyKind& kind) const {
    const auto found = handedOut_.find(kind.name);
    return found == handedOut_.end() ? 0 : found->second;
}

void FormSweep::Run(const std::string& form, const BadReplyKind& kind) {
    const kit::Form* declared = d_.forms().Find(form);
    // A form the driver does not know is skipped without a failure.
    if (declared == nullptr) return;
    Round round{form, kind, IsAgentForm(*declared) ? core::Role::Agent : core::Role::Developer};

    // 1. Opened while the service answers badly, and operated so: once under each variant of the
    // kind (a few of the bare codes), since a variant does its harm where the window loads.
    const int openings = std::min(kind.turns, kOpeningsPerForm);
    kit::Handle window = 0;
    for (int opening = 0; opening < openings && !round.stopped(); ++opening) {
        // Kinds with at most 8 variants get each in order, 0 to turns-1; the bare codes (107) take
        // their turn from the shared counter instead of from 0.
        round.pinnedTurn = kind.turns <= kOpeningsPerForm ? opening : NextTurn(kind);
        // Only the first opening of a window gets the kind's large first reply, and only when the
        // kind has one.
        round.firstReplyOfOpening = opening == 0 && kind.firstReplyOfOpening;
        window = OpenWithBadReplies(round);
        // Cleared at once, so that reopenings and gestures within this opening get the pinned
        // turn's reply.
        round.firstReplyOfOpening = false;
        if (window != 0) {
            Sweep(round, window, &FormSweep::OpenWithBadReplies, FillGestures(d_.Win(window)));
            // The fill sweep may close the window; it is reopened under bad replies, and the
            // control gestures are skipped if that fails.
            if (d_.IsOpen(window) || (window = OpenWithBadReplies(round)) != 0)
                Sweep(round, window, &FormSweep::OpenWithBadReplies, ControlGestures(d_.Win(window)));
        }
        CloseEverything();
    }
    // Unpinned from here, so each gesture of phase 2 draws the next turn.
    round.pinnedTurn.reset();

    // 2. Opened well, then every gesture meets a bad reply.
    window = OpenWithGoodReplies(round);
    if (window != 0) {
        // Captures window by reference: a reopening stores the new handle, which the following
        // sweeps then use.
        const auto reopened = [&] { return d_.IsOpen(window) || (window = OpenWithGoodReplies(round)) != 0; };
        const Reopen good = &FormSweep::OpenWithGoodReplies;
        Sweep(round, window, good, FillGestures(d_.Win(window)));
        if (reopened()) Sweep(round, window, good, CellGestures(d_.Win(window), kRowsClicked));
        if (reopened()) Sweep(round, window, good, ControlGestures(d_.Win(window)));
        if (reopened()) Sweep(round, window, good, CellGestures(d_.Win(window), kRowsClickedAfterReloads));
    }
    CloseEverything();
    // Leaves the service answering well for whatever runs next.
    AnswerWell();
}

kit::Handle FormSweep::OpenForm(Round& round, const core::LoginReply& login) {
    // The store is put back before every opening, so changes made by earlier gestures do not carry
    // over.
    d_.standin().service().store().With([this](standin::StoreData& data) { data = demoData_; });
    const kit::Form* declared = d_.forms().Find(round.form);
    core::ClientState& state = d_.state();
    if (login.ok) {
        core::RecordLogin(
            state.login, login.token, login.displayName,
            std::string(DemoUser(&login == &developer_ ? core::Role::Developer : core::Role::Agent)));
    }
    state.handOver = Sample(*declared, ui::kSampleHandOver);
    state.selectedSoftware = Sample(*declared, ui::kSampleSoftware);
    const kit::Handle window = d_.desktop().Open(round.form);
    d_.Drain();
    // A window that closed itself while its first load was drained yields 0.
    return d_.IsOpen(window) ? window : 0;
}

kit::Handle FormSweep::OpenWithBadReplies(Round& round) {
    CloseEverything();
    HandOutNextBadReply(round);
    const std::int64_t started = d_.clock().NowMs();
    const kit::Handle window = OpenForm(round, round.role == core::Role::Developer ? developer_ : agent_);
    CheckAfter(round, "opening it", started);
    return window;
}

kit::Handle FormSweep::OpenWithGoodReplies(Round& round) {
    // Under its own role's login first; a window that closes itself under it gets the other's.
    const core::LoginReply* logins[] = {&developer_, &agent_};
    // The window's own role is tried first.
    if (round.role == core::Role::Agent) std::swap(logins[0], logins[1]);
    for (const core::LoginReply* login : logins) {
        AnswerWell();
        round.reply = "good replies";
        const std::int64_t started = d_.clock().NowMs();
        const kit::Handle window = OpenForm(round, *login);
        CheckAfter(round, "opening it with good replies", started);
        if (window != 0) return window;
        // Clears what a failed attempt left open before the other login is tried.
        CloseEverything();
    }
    return 0;
}

void FormSweep::Sweep(Round& round, kit::Handle& window, Reopen reopen,
                      const std::vector<Gesture>& gestures) {
    for (const Gesture& gesture : gestures) {
        if (round.stopped()) return;
        if (!d_.IsOpen(window)) {
            // When reopening fails, the remaining gestures of this list are skipped.
            if ((window = (this->*reopen)(round)) == 0) return;
            // The empty boxes of a reopened window are filled again, without sweeping windows
            // those steps open, so that a submit among the later gestures passes the dialog's
            // checks.
            for (const Gesture& fill : FillGestures(d_.Win(window))) Step(round, window, fill, false);
        }
        Step(round, window, gesture, true);
    }
}

// Makes one gesture under the next bad reply and checks it; windows that appeared during the
// gesture are swept, when allowed, and always destroyed.
void FormSweep::Step(Round& round, kit::Handle window, const Gesture& gesture, bool sweepsNewWindows) {
    const std::vector<kit::Handle> before = d_.desktop().Enumerate();
    const std::string where = d_.Win(window).form().name();
    HandOutNextBadReply(round);
    const std::int64_t started = d_.clock().NowMs();
    gesture.run(d_, window);
    ++gestures_;
    CheckAfter(round, gesture.what + " (in " + where + ")", started);

    for (kit::Handle opened : d_.desktop().Enumerate()) {
        if (std::find(before.begin(), before.end(), opened) != before.end() || !d_.IsOpen(opened)) continue;
        // insert().second is true only the first time a form name is seen in this round, so each
        // opened form is swept once per round.
        if (sweepsNewWindows && round.formsSweptOnce.insert(d_.Win(opened).form().name()).second)
            SweepOpenedWindow(round, opened);
        // Destroyed whether swept or not, then drained so that its closing handlers run before the
        // next step.
        d_.desktop().Destroy(opened);
        d_.Drain();
    }
}

// Gestures are listed once, at the start; steps pass false, so a window opened from here is
// destroyed without its own sweep.
void FormSweep::SweepOpenedWindow(Round& round, kit::Handle window) {
    std::vector<Gesture> gestures = FillGestures(d_.Win(window));
    for (std::vector<Gesture> more : {CellGestures(d_.Win(window), 1), ControlGestures(d_.Win(window))})
        gestures.insert(gestures.end(), more.begin(), more.end());
    for (const Gesture& gesture : gestures) {
        if (!d_.IsOpen(window) || round.stopped()) return;
        Step(round, window, gesture, false);
    }
}

int FormSweep::NextTurn(const BadReplyKind& kind) {
    // The counter is post-incremented modulo the turns: with 3 turns, counts 0, 1, 2, 3 give turns
    // 0, 1, 2, 0. kind.turns must be at least 1.
    return static_cast<int>(handedOut_[kind.name]++ % static_cast<std::size_t>(kind.turns));
}

void FormSweep::HandOutNextBadReply(Round& round) {
    const BadReplyKind& kind = round.kind;
    const int turn = round.pinnedTurn ? *round.pinnedTurn : NextTurn(kind);
    // A pinned turn still counts, so repliesHandedOut includes every reply handed out.
    if (round.pinnedTurn) ++handedOut_[kind.name];
    standin::Service& service = d_.standin().service();
    // The page handlers run (no fixed reply) and every reply passes through the reshaper; the
    // shared flag makes the first reshaped reply the kind's large one and every later one the
    // turn's.
    if (round.firstReplyOfOpening) {
        auto first = std::make_shared<bool>(true);
        service.AnswerEveryPage(std::nullopt);
        service.ReshapeEveryReply([&kind, turn, first](std::string_view reply) {
            if (!std::exchange(*first, false)) return kind.reply(reply, turn);
            return *kind.firstReplyOfOpening;
        });
        round.reply = Shown(kind.firstReplyOfOpening->bytes) + " first";
    } else if (kind.reshapes) {
        service.AnswerEveryPage(std::nullopt);
        service.ReshapeEveryReply([&kind, turn](std::string_view reply) { return kind.reply(reply, turn); });
        // Shown counting from 1: turn 0 of 3 reads "turn 1 of 3".
        round.reply = "turn " + std::to_string(turn + 1) + " of " + std::to_string(kind.turns);
    } else {
        // A fixed kind ignores the page's reply: it is built once from "" and sent as is, with the
        // reshaper cleared.
        standin::ScriptedReply reply = kind.reply("", turn);
        round.reply = Shown(reply.bytes);
        service.ReshapeEveryReply(nullptr);
        service.AnswerEveryPage(std::move(reply));
    }
}

void FormSweep::AnswerWell() {
    d_.standin().service().AnswerEveryPage(std::nullopt);
    d_.standin().service().ReshapeEveryReply(nullptr);
}

void FormSweep::CheckAfter(Round& round, const std::string& what, std::int64_t startedMs) {
    const std::int64_t heldMs = d_.clock().NowMs() - startedMs;
    // The budget is one request's whole time-out on the virtual clock.
    if (heldMs > kGestureBudgetMs)
        round.Fail(what,
                   "held the program " + std::to_string(heldMs) + " virtual ms, longer than a request may");
    for (const std::string& fault : d_.TakeFaults()) round.Fail(what, "desktop fault: " + fault);
    for (const standin::RecordedRequest& request : d_.Requests()) {
        const std::string junk = WhereJunkIs(request, round.kind.check);
        if (!junk.empty())
            round.Fail(what, "the request to " + request.page + " carries a bad reply's bytes in " + junk +
                                 ": " + request.rawBody.substr(0, 300));
    }
    // Cleared so that the next check judges only the requests sent after it began.
    d_.ClearRequests();
}

void FormSweep::CloseEverything() {
    // At most 64 destroys, so windows that keep reappearing cannot hold the loop; each is drained
    // so its closing handlers run.
    for (int guard = 0; guard < 64 && !d_.desktop().Enumerate().empty(); ++guard) {
        d_.desktop().Destroy(d_.desktop().Enumerate().front());
        d_.Drain();
    }
}

}  // namespace sweep
