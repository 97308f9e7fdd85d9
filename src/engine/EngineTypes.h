#pragma once

class ComponentTypes;

/// Lets content name the engine's own components.
void addEngineTypes(ComponentTypes& types);
