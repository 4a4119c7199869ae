#pragma once
#include "./drawing/Pagina.h"
