#pragma once

// Every display type and factory in one include.
#include "platform/display/DisplayObject.h"
#include "platform/display/Emitter.h"
#include "platform/display/Group.h"
#include "platform/display/Image.h"
#include "platform/display/Png.h"
#include "platform/display/Shapes.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/Text.h"
#include "platform/display/Types.h"
