// SPDX-License-Identifier: MIT
#pragma once

#include "Errors.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

// The built-in face set is missing or damaged; the message says which field or size is wrong.
class EFaceSetError : public EZrsError
{
public:
    using EZrsError::EZrsError;
};

// The 305 koma faces, read in place from an image-list stream: a 28-byte header, a 32-bit colour
// bitmap and a 1-bit mask bitmap, four faces to a row. Nothing is decoded up front; each
// CopyFace reads only the rows of its own cell.
class TFaceImageList
{
public:
    static constexpr int FaceWidth = 46, FaceHeight = 44;
    static constexpr int Columns = 4;
    static constexpr int FaceCount = 305;

    // The set compiled into the program, validated on first use; throws EFaceSetError
    // (a message saying what is wrong) when the asset is missing or damaged.
    static const TFaceImageList &builtIn();

    // Validates every header field and size; throws EFaceSetError. The bytes are not copied:
    // the view must outlive the list.
    explicit TFaceImageList(QByteArrayView stream);

    int count() const { return m_count; }

    // Draws face `slot` through its mask into the top-left corner of *target, first making the
    // target 44 high and then 46 wide (each change over white, the old pixels kept from the
    // top-left as far as they reach). False, and no change, for a null target or a slot outside
    // 0 to count()-1.
    bool CopyFace(int slot, QImage *target) const;

    // One face as an ARGB32 picture, transparent where the mask is; a null image for a slot
    // outside the set.
    QImage face(int slot) const;

    // The stream this list reads.
    QByteArrayView stream() const { return m_stream; }

private:
    QByteArrayView m_stream;
    int m_count = 0;
    int m_rows = 0;             // rows of cells in both bitmaps
    qsizetype m_colourBits = 0; // offset of the colour pixel array
    qsizetype m_maskBits = 0;   // offset of the mask pixel array
    qsizetype m_maskStride = 0; // bytes per mask row
};

// The stream bytes of the built-in set (throws EFaceSetError when it is missing or damaged).
QByteArray BuiltInFaceStream();

// Face `slot` of the built-in set as PNG bytes, transparent where the mask is; throws
// EFaceSetError for a slot outside the set.
QByteArray FacePng(int slot);
