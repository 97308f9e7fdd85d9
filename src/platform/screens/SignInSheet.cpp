/*
 * Runs the account form and settles one pending outcome when the sheet is destroyed, however that
 * comes about. submit() checks the input, locks the form and asks the game services; success
 * closes the sheet, and failure leaves it open with a complaint. The outcome follows from whether
 * the player is signed in at the end, not from the last attempt.
 */
#include "platform/screens/SignInSheet.h"

#include "engine/input/Input.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "platform/Localisation.h"
#include "platform/online/GameServices.h"
#include "platform/screens/Overlay.h"
#include "support/Strings.h"

namespace {

using Wire::Status;

std::string_view complaintAbout(Status status) {
    switch (status) {
    case Status::Forbidden: return "account_wrong_password";
    case Status::Conflict: return "account_name_taken";
    case Status::TooOften: return "account_too_often";
    case Status::Malformed: return "account_bad_password";
    default: return "account_no_server";
    }
}

void answerNextFrame(const Pending<>& outcome, bool isSignedIn) {
    const Answer<> answer =
        isSignedIn ? Answer<>() : Answer<>::failure(Status::NotSignedIn, "the player did not sign in");
    // Posted instead of settled here, so that waiting code does not run in the middle of
    // onDestroy(), or before show() has returned its second outcome. The lambda holds copies and
    // so does not need the sheet.
    stage().queue.post([outcome, answer] { outcome.settle(answer); });
}

}  // namespace

Pending<> SignInSheet::show() {
    if (instance) {
        Pending<> second;
        answerNextFrame(second, false);
        return second;
    }
    instance = &openOverlay("screens/game-services/sign-in").require<SignInSheet>();
    return instance->outcome;
}

void SignInSheet::signIn() {
    submit(false);
}

void SignInSheet::createAccount() {
    submit(true);
}

void SignInSheet::close() {
    node().destroy();
}

void SignInSheet::onFrame() {
    if (Input::current().takeBackPress())
        close();
}

void SignInSheet::onDestroy() {
    answerNextFrame(outcome, GameServices::current().isSignedIn());
}

void SignInSheet::submit(bool isNew) {
    // Blanks around the name are dropped, while the password is taken just as it was typed.
    const std::string name(trimmed(nameField->text));
    const std::string& password = passwordField->text;
    if (!Wire::isValidName(name))
        return complain("account_bad_name");
    // This counts bytes, not letters: in UTF-8 an accented letter takes two or more.
    if (password.size() < Wire::minPasswordBytes)
        return complain("account_bad_password");
    complaint->text.clear();
    form->interactable = false;
    GameServices& services = GameServices::current();
    const Pending<> attempt = isNew ? services.createAccount(name, password) : services.signIn(name, password);
    attempt.then(*this, [this](const Answer<>& answer) {
        // Unlocked before the answer is looked at, so that the player can try again after a
        // complaint.
        form->interactable = true;
        answer.ok() ? close() : complain(complaintAbout(answer.status));
    });
}

void SignInSheet::complain(std::string_view key) {
    complaint->text = Localisation::current().text(key);
}
