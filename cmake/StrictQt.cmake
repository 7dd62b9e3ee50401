# SPDX-License-Identifier: GPL-3.0-or-later
# Strings are built the strict way: no implicit conversion from or to 8-bit text or to a URL,
# QStringBuilder for every +, and no narrowing conversion in a connect. The project and the
# fuzz project both take them from here.
set(QUILLERY_STRICT_QT_DEFINES QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_URL_CAST_FROM_STRING
    QT_USE_QSTRINGBUILDER QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_NO_CAST_FROM_BYTEARRAY QT_NO_FOREACH QT_STRICT_ITERATORS QT_DISABLE_DEPRECATED_BEFORE=0x060400)
