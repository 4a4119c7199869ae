#pragma once
#include "ui/Finestra.h"
