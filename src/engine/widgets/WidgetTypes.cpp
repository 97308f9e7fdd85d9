/*
 * Adds the widgets' component types to the registry that is handed in. The types are template
 * arguments, so a new widget needs its header included above as well as a place in a list.
 */
#include "engine/widgets/WidgetTypes.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Interface.h"
#include "engine/widgets/Particles.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"

void addWidgetTypes(ComponentTypes& types) {
    addTypes<Canvas, CanvasGroup, Mask, TapArea, SafeArea, Image, RawImage, Text, Particles>(types);
    addTypes<Button, Toggle, InputField, ScrollView, RowLayout, ColumnLayout, GridLayout, IgnoreLayout>(types);
    addTypes<KeepReady>(types);
}
