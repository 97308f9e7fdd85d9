/*
 * Finds a sound's file in the content index, and checks names against that index as they are read.
 */
#include "engine/audio/SoundRef.h"

#include "engine/content/Content.h"

const std::string* SoundRef::file() const {
    return Content::current().index.find(ResourceKind::Sound, name);
}

void readValue(Reader& reader, const Source& source, SoundRef& sound) {
    // Read aside, so that a name the index lacks leaves `sound` unchanged.
    SoundRef named;
    readValue(reader, source, named.name);
    if (named && !named.file())
        reader.error(source, "there is no sound \"" + named.name + '"');
    else
        sound = std::move(named);
}
