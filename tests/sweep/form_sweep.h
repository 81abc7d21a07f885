#pragma once
// One window against one kind of bad reply, the way an operator meets it:
//
//  1. the window opens while every page of the service answers badly (its first load fails), and
//     its buttons, clickable labels, combo items and keys are operated (a window closed by one is
//     opened so again for the next); this once for each variant of the kind;
//  2. it opens again with the service answering well (its lists hold rows, a dialog its record),
//     and then every page answers badly while every gesture of the window is made in turn: typing
//     into its empty boxes, a click on every cell of every row, every button and clickable label,
//     every combo and tab item, Enter, the paging controls, and the cells of the first rows again
//     (now perhaps rows of the bad reply). A window that closed itself meanwhile is opened again.
//
// A window a gesture opens (a dialog, a page, a popup) gets the same gestures once per form and
// round, then it is closed. The variants of the kind are handed out in turn, one per gesture,
// continuing from window to window. After every gesture: no fault recorded on the desktop, no
// more virtual time passed than a request's time-out allows, and no request sent carries the
// junk marker against the kind's check. The stand-in's data is put back before every opening, so
// that what a gesture changed there does not thin out the windows swept later.
#include <map>
#include <string>

#include "bad_replies.h"
#include "core/login_body.h"
#include "gestures.h"
#include "standin/store.h"
#include "support/console_driver.h"

namespace sweep {

class FormSweep {
  public:
    // Logs both demo operators in; the sweep records the login of each window's role before it
    // opens the window.
    explicit FormSweep(testing_support::ConsoleDriver& driver);

    // Sweeps the form against the kind; failures name the form, the kind, the gesture and the reply.
    void Run(const std::string& form, const BadReplyKind& kind);

    bool loggedIn() const { return developer_.ok && agent_.ok; }
    // How many replies of the kind were handed out so far, over every form.
    std::size_t repliesHandedOut(const BadReplyKind& kind) const;
    int gestures() const { return gestures_; }

  private:
    struct Round;
    kit::Handle OpenForm(Round& round, const core::LoginReply& login);
    kit::Handle OpenWithBadReplies(Round& round);
    kit::Handle OpenWithGoodReplies(Round& round);
    // Makes the gestures in turn; a window closed meanwhile is opened again with `reopen`.
    using Reopen = kit::Handle (FormSweep::*)(Round&);
    void Sweep(Round& round, kit::Handle& window, Reopen reopen, const std::vector<Gesture>& gestures);
    void Step(Round& round, kit::Handle window, const Gesture& gesture, bool sweepsNewWindows);
    void SweepOpenedWindow(Round& round, kit::Handle window);
    int NextTurn(const BadReplyKind& kind);
    void HandOutNextBadReply(Round& round);
    void AnswerWell();
    void CheckAfter(Round& round, const std::string& what, std::int64_t startedMs);
    void CloseEverything();

    testing_support::ConsoleDriver& d_;
    core::LoginReply developer_;
    core::LoginReply agent_;
    standin::StoreData demoData_;                   // the stand-in's data after both logins
    std::map<std::string, std::size_t> handedOut_;  // by kind name
    int gestures_ = 0;
};

}  // namespace sweep
