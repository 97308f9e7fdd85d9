#pragma once

#include "platform/online/Pending.h"

class CanvasGroup;
class InputField;
class Text;

/// The sheet on which the player signs in to an account, or creates one. It lies over whatever scene is shown.
class SignInSheet : public Component {
public:
    Ref<InputField> nameField;
    Ref<InputField> passwordField;
    Ref<Text> complaint;
    Ref<CanvasGroup> form;  ///< Takes no taps while the server is being asked.

    /// Answers when the sheet goes: with success if the player is then signed in. While one is open, a second fails.
    static Pending<> show();

    void signIn();
    void createAccount();
    void close();

private:
    static inline Ref<SignInSheet> instance;

    void onFrame() override;
    void onDestroy() override;
    void submit(bool isNew);
    void complain(std::string_view key);

    Pending<> outcome;
};
BOOST_DESCRIBE_STRUCT(SignInSheet, (Component),
                      (nameField, passwordField, complaint, form, signIn, createAccount, close))
