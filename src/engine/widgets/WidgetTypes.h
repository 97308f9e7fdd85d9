#pragma once

class ComponentTypes;

/// Lets content name the widgets.
void addWidgetTypes(ComponentTypes& types);
