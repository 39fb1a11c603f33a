/*
 * Looks up a localised text by its key and passes it with the handlers to PopLayer, leaving it to
 * the caller to place the box it gets back.
 */
#include "play/Dialogs.h"

#include "app/AppManager.h"

PopLayer* makeNotice(std::string_view key, PopLayer::Handler onOk) {
    return PopLayer::createNotice(appManager().getMessageText(key), std::move(onOk));
}

PopLayer* makeQuestion(std::string_view key, PopLayer::Handler onYes, PopLayer::Handler onNo) {
    PopLayer* box =
        PopLayer::createQuestion(appManager().getMessageText(key), std::move(onYes), std::move(onNo));
    box->setMessagePositionY(0.5f);
    return box;
}

void confineMessage(PopLayer* box) {
    box->setMessageDimension(400, 250);
    box->setMessagePositionX(0.5f);
}
