#pragma once

#include "ui/PopUps/QueuedPopUp.h"

class AudioSource;
class Text;

/// What the two message pop-ups share: a text, a sound that plays as it appears, and a close button.
class MessagePopUp : public QueuedPopUp {
public:
    Ref<Text> text;
    Ref<AudioSource> sound;

    void hide() { close(); }

protected:
    void write(const std::string& message, bool playSound);
};
BOOST_DESCRIBE_STRUCT(MessagePopUp, (QueuedPopUp), (text, sound, hide))

/// The plain message.
class MsgManager : public MessagePopUp {
public:
    static inline Ref<MsgManager> instance;

    /// `action` runs when the player closes this message.
    static void show(const std::string& text, Callback action = {}, bool playSound = false);
    /// `sequel` runs however the message goes, also when a change of menu drops it.
    static void showBefore(const std::string& text, const Callback& sequel);
    /// Closes the message that is showing, without its callback.
    static void forceHide() { instance->drop(); }

private:
    int runOrder() const override { return -100; }
    void onCreate() override { instance = this; }
};
BOOST_DESCRIBE_STRUCT(MsgManager, (MessagePopUp), ())

/// The returning player's gift: `quantity` gems, and the spells to learn afresh.
class BigMsgManager : public MessagePopUp {
public:
    static inline Ref<BigMsgManager> instance;

    Ref<Text> quantityText;

    static void show(const std::string& text, int quantity, Callback action = {}, bool playSound = false);
    static void forceHide() { instance->dismiss(); }
    /// Grants the gift and closes.
    void ok();

private:
    int runOrder() const override { return -100; }
    void onCreate() override { instance = this; }

    int quantityInt = 0;
};
BOOST_DESCRIBE_STRUCT(BigMsgManager, (MessagePopUp), (quantityText, ok))
