#include "app/types/Types.h"
#include "commerce/Ads/AdsManager.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Button.h"

void addStoreTypes(ComponentTypes& types) {
    addTypes<AdsManager, CanWatch>(types);
}
