// SPDX-License-Identifier: LicenseRef-QEB
#pragma once
#include <QtCore>
#include <QtGui>
#include <QtWidgets>
#include <QtSql>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>
