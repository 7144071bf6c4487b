// A folder of input pictures and an output folder for running quorvex-cli on them.
#pragma once

#include "CliProcess.h"
#include "picture/JpegCodec.h"
#include "support/TestTools.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class CliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(in()));
        ASSERT_TRUE(QDir().mkpath(out()));
    }
    QString in(const QString &name = {}) const { return dir.filePath(QStringLiteral("in/") + name); }
    QString out(const QString &name = {}) const { return dir.filePath(QStringLiteral("out/") + name); }
    QString jpeg(const QString &name, int w, int h, unsigned seed = 1)
    {
        const QString path = in(name);
        EXPECT_TRUE(TestTools::writeFile(path, JpegCodec::encode(TestTools::syntheticPhoto(w, h, seed), 90)));
        return path;
    }
    QTemporaryDir dir;
};
