// Every component of the tutorial object: the root and its chain of steps.
#pragma once

#include "tutorial/TutorialFinishReward.h"
#include "tutorial/TutorialGift.h"
#include "tutorial/TutorialNeedAgeIcon.h"
#include "tutorial/TutorialNeedGardrobe.h"
#include "tutorial/TutorialNeedGetReward.h"
#include "tutorial/TutorialNeedHospital.h"
#include "tutorial/TutorialNeedMiniGames.h"
#include "tutorial/TutorialNeedMission.h"
#include "tutorial/TutorialNeedPhoto.h"
#include "tutorial/TutorialNeedStore.h"
#include "tutorial/TutorialNeedToKitchen.h"
#include "tutorial/TutorialNeedToToilet.h"
#include "tutorial/TutorialNeedTouch.h"
#include "tutorial/TutorialWumple.h"
