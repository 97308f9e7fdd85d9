#pragma once

/// Builds every scene and template without running any, asks each component to check itself, and prints all that is
/// wrong. Tells whether nothing is.
bool checkContent();
